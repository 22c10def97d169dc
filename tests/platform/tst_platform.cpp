#include "Application.h"
#include "FakePlatform.h"
#include "QtPlatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Throws from inside event delivery, as a handler meeting bad input would.
class ThrowingObject : public QObject
{
public:
    int handled = 0;

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("'abc' is not a valid floating point value");
        if (event->type() == QEvent::User + 1) {
            ++handled;
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void exceptionInHandlerReachesErrorBoxAndProgramGoesOn();
    void findsStandInPrograms_data();
    void findsStandInPrograms();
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

void TestPlatform::exceptionInHandlerReachesErrorBoxAndProgramGoesOn()
{
    FakePlatform desktop;
    ThrowingObject target;

    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();

    QCOMPARE(desktop.errors, QStringList{"'abc' is not a valid floating point value."});
    QCOMPARE(target.handled, 1);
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

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
