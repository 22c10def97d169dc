// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>
#include <vector>

using namespace velmora;

namespace {

// The environment the desktop's entries are looked up by, pointed at folders
// of the test's own while it lives.
class PrivateDesktop
{
public:
    PrivateDesktop()
    {
        for (const char *name : kNames)
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", QFile::encodeName(m_root.filePath("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath("home/.local/share")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath("system")));
        qputenv("PATH", QFile::encodeName(m_root.filePath("bin")));
        QDir(m_root.path()).mkpath("system/applications");
        QDir(m_root.path()).mkpath("bin");
    }
    ~PrivateDesktop()
    {
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }

    // An entry of the system's applications.
    void AddEntry(const QString &id, const QStringList &lines)
    {
        QFile file(m_root.filePath("system/applications/" + id));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n').toUtf8() + '\n');
    }
    // A program that writes how many arguments it got, and them, to its own
    // path with ".ran".
    QString AddProgram(const QString &name)
    {
        const QString path = m_root.filePath("bin/" + name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\necho \"$#$*\" > \"$0.ran\"\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return path;
    }

private:
    static constexpr const char *kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH"};
    QTemporaryDir m_root;
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

// A folder of programs that do nothing, to search instead of the PATH.
void InstallFakePrograms(const QTemporaryDir &bin, const QStringList &programs)
{
    for (const QString &program : programs) {
        QFile file(bin.filePath(program));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void findsStandInPrograms_data();
    void findsStandInPrograms();
    void missingProgramText_data();
    void missingProgramText();
    void missingProgramIsNamedInThePlainBox();
    void desktopEntryComesFirst();
    void stopsWithoutAnInstalledPlatform();
};

void TestPlatform::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter gains a period") << "'abc' is not a valid floating point value"
                                           << "'abc' is not a valid floating point value.";
    QTest::newRow("digit gains a period") << "code 5" << "code 5.";
    QTest::newRow("question mark gains a period") << "Why?" << "Why?.";
    QTest::newRow("Cyrillic letter gains a period") << "Ошибка" << "Ошибка.";
    QTest::newRow("period kept") << "Floating point overflow." << "Floating point overflow.";
    QTest::newRow("exclamation kept") << "Stop!" << "Stop!";
    QTest::newRow("parenthesis kept") << "(none)" << "(none)";
    QTest::newRow("comma kept") << "a," << "a,";
    QTest::newRow("empty stays empty") << "" << "";
}

void TestPlatform::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestPlatform::findsStandInPrograms_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");

    QTest::newRow("calculator") << QStringList{"xcalc", "gedit"} << "calc.exe" << "xcalc";
    QTest::newRow("editor") << QStringList{"xcalc", "gedit"} << "notepad.exe" << "gedit";
    QTest::newRow("name case ignored") << QStringList{"xcalc"} << "CALC.EXE" << "xcalc";
    QTest::newRow("first choice wins") << QStringList{"xcalc", "gnome-calculator"} << "calc.exe"
                                       << "gnome-calculator";
    QTest::newRow("speedcrunch") << QStringList{"speedcrunch"} << "calc.exe" << "speedcrunch";
    QTest::newRow("none installed") << QStringList{"gedit"} << "calc.exe" << "";
    // no package of Debian 12 has them
    QTest::newRow("qalculate-qt not looked for") << QStringList{"qalculate-qt"} << "calc.exe" << "";
    QTest::newRow("xed, leafpad not looked for") << QStringList{"xed", "leafpad"} << "notepad.exe"
                                                 << "";
    QTest::newRow("other names not started") << QStringList{"xcalc"} << "xcalc" << "";
}

void TestPlatform::findsStandInPrograms()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, name);
    QFETCH(QString, found);

    QTemporaryDir bin;
    InstallFakePrograms(bin, installed);

    const QString expected = found.isEmpty() ? QString() : bin.filePath(found);
    QCOMPARE(FindProgram(name, {bin.path()}), expected);
}

void TestPlatform::missingProgramText_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    const QString noCalculator = "Калькулятор не найден. Установите одну из программ:\n"
                                 "gnome-calculator\nkcalc\ngalculator\nmate-calc\n"
                                 "qalculate-gtk\nspeedcrunch\nxcalc\n\n"
                                 "Например:\nsudo apt install gnome-calculator";
    const QString noEditor = "Текстовый редактор не найден. Установите одну из программ:\n"
                             "gnome-text-editor\ngedit\nkate\nkwrite\nmousepad\npluma\n"
                             "featherpad\n\n"
                             "Например:\nsudo apt install gnome-text-editor";
    QTest::newRow("no calculator") << QStringList{} << "calc.exe" << noCalculator;
    QTest::newRow("no editor") << QStringList{} << "notepad.exe" << noEditor;
    QTest::newRow("name case ignored") << QStringList{} << "Notepad.EXE" << noEditor;
    QTest::newRow("an editor is no calculator") << QStringList{"gedit"} << "calc.exe"
                                                << noCalculator;
    QTest::newRow("last calculator tried is enough") << QStringList{"xcalc"} << "calc.exe" << "";
    QTest::newRow("last editor tried is enough") << QStringList{"featherpad"} << "notepad.exe"
                                                 << "";
    QTest::newRow("other names are not looked for") << QStringList{} << "mspaint.exe" << "";
}

void TestPlatform::missingProgramText()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, name);
    QFETCH(QString, text);

    QTemporaryDir bin;
    InstallFakePrograms(bin, installed);
    QCOMPARE(MissingProgramText(name, {bin.path()}), text);
}

void TestPlatform::missingProgramIsNamedInThePlainBox()
{
    // no entries, no programs
    PrivateDesktop desktop;

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    Qt::TextInteractionFlags interaction;
    QTimer closer;
    closer.callOnTimeout([&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            interaction = box->textInteractionFlags();
            box->close();
        }
    });
    closer.start(10);
    QtPlatform("Velmora 2.1", QIcon()).StartProgram("notepad.exe");
    closer.stop();

    QCOMPARE(title, QString("Velmora 2.1"));
    // one program a line, never broken inside a name; the command last
    const QStringList lines = text.split('\n');
    QVERIFY2(lines.size() > 3 && lines[1] == "gnome-text-editor" && lines[2] == "gedit",
             qPrintable(text));
    QCOMPARE(lines.last(), QString("sudo apt install gnome-text-editor"));
    // to be selected and copied
    QVERIFY(interaction & Qt::TextSelectableByMouse);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Only a fake calculator entry on a private desktop, after one whose
// TryExec is missing and one for a terminal: the fake one runs, without the
// %U of its Exec.
void TestPlatform::desktopEntryComesFirst()
{
    PrivateDesktop desktop;
    const QString skipped1 = desktop.AddProgram("skipped-1");
    const QString skipped2 = desktop.AddProgram("skipped-2");
    const QString fake = desktop.AddProgram("fake calc");
    desktop.AddEntry("a.desktop", {"[Desktop Entry]", "Type=Application", "Categories=Calculator;",
                                   "TryExec=not-installed", "Exec=" + skipped1});
    desktop.AddEntry("b.desktop", {"[Desktop Entry]", "Type=Application", "Categories=Calculator;",
                                   "Terminal=true", "Exec=" + skipped2});
    desktop.AddEntry("c.desktop", {"[Desktop Entry]", "Type=Application",
                                   "Categories=Utility;Calculator;",
                                   "Exec=\"" + fake + "\" %U"});
    // and a fixed-list calculator that must not be the one
    desktop.AddProgram("xcalc");

    QtPlatform("Velmora 2.1", QIcon()).StartProgram("calc.exe");

    QTRY_VERIFY(QFile::exists(fake + ".ran"));
    QFile ran(fake + ".ran");
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(ran.readAll(), QByteArray("0\n"));
    for (const QString &other : {skipped1, skipped2, QFileInfo(fake).path() + "/xcalc"})
        QVERIFY2(!QFile::exists(other + ".ran"), qPrintable(other));
}

void TestPlatform::stopsWithoutAnInstalledPlatform()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_ASK_WITHOUT_PLATFORM", "1");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));

    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QByteArray output = child.readAllStandardError();
    QVERIFY2(output.contains("No platform installed"), output.constData());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The child of stopsWithoutAnInstalledPlatform: asks, and must not come back.
    if (qEnvironmentVariableIsSet("VELMORA_ASK_WITHOUT_PLATFORM")) {
        CurrentPlatform().ExecutableFolder();
        return 0;
    }
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
