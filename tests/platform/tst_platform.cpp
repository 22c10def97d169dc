// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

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
    QTest::newRow("none installed") << QStringList{"gedit"} << "calc.exe" << "";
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

    const QString noCalculator = "Калькулятор не найден. Установите одну из программ: "
                                 "gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk, "
                                 "qalculate-qt, xcalc.";
    const QString noEditor = "Текстовый редактор не найден. Установите одну из программ: "
                             "gnome-text-editor, gedit, kate, kwrite, mousepad, pluma, xed, "
                             "featherpad, leafpad.";
    QTest::newRow("no calculator") << QStringList{} << "calc.exe" << noCalculator;
    QTest::newRow("no editor") << QStringList{} << "notepad.exe" << noEditor;
    QTest::newRow("name case ignored") << QStringList{} << "Notepad.EXE" << noEditor;
    QTest::newRow("an editor is no calculator") << QStringList{"gedit"} << "calc.exe"
                                                << noCalculator;
    QTest::newRow("last calculator tried is enough") << QStringList{"xcalc"} << "calc.exe" << "";
    QTest::newRow("last editor tried is enough") << QStringList{"leafpad"} << "notepad.exe" << "";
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
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    QTimer closer;
    closer.callOnTimeout([&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->close();
        }
    });
    closer.start(10);
    QtPlatform("Velmora 2.1", QIcon()).StartProgram("notepad.exe");
    closer.stop();
    qputenv("PATH", path);

    QCOMPARE(title, QString("Velmora 2.1"));
    QVERIFY2(text.startsWith("Текстовый редактор не найден. Установите одну из программ: "
                             "gnome-text-editor, gedit,"),
             qPrintable(text));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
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
