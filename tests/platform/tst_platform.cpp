#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void findsStandInPrograms_data();
    void findsStandInPrograms();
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
    for (const QString &program : installed) {
        QFile file(bin.filePath(program));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    const QString expected = found.isEmpty() ? QString() : bin.filePath(found);
    QCOMPARE(FindProgram(name, {bin.path()}), expected);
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
    QCoreApplication app(argc, argv);
    // The child of stopsWithoutAnInstalledPlatform: asks, and must not come back.
    if (qEnvironmentVariableIsSet("VELMORA_ASK_WITHOUT_PLATFORM")) {
        CurrentPlatform().ExecutableFolder();
        return 0;
    }
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
