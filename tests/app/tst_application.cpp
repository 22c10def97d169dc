// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Main.h"
#include "app/SubWindow.h"
#include "temperature/DecimalSeparator.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/platform/ModalHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace velmora;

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

// The separator the test's regional settings give; the ru run sets it.
char ExpectedSeparator()
{
    const QByteArray expected = qgetenv("VELMORA_EXPECTED_SEPARATOR");
    return expected.isEmpty() ? '.' : expected.front();
}

// Any separator but the expected one.
char OtherSeparator()
{
    return ExpectedSeparator() == ',' ? '.' : ',';
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetDecimalSeparator('.'); }

    void exceptionInHandlerReachesErrorBoxAndProgramGoesOn();
    void startUpTakesTheSeparatorFromRegionalSettings();
    void localeChangeTakesItAgain();
    void subWindowHidesAndShowsItsOwner();
    void everyWindowCarriesEveryIconSize();
};

void TestApplication::exceptionInHandlerReachesErrorBoxAndProgramGoesOn()
{
    FakePlatform desktop;
    ThrowingObject target;

    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();

    QCOMPARE(desktop.errors, QStringList{"'abc' is not a valid floating point value."});
    QCOMPARE(target.handled, 1);
}

void TestApplication::startUpTakesTheSeparatorFromRegionalSettings()
{
    SetDecimalSeparator(OtherSeparator());
    QTemporaryDir folder;
    const ProgramFixture program(folder.path());

    QCOMPARE(DecimalSeparator(), ExpectedSeparator());
}

void TestApplication::localeChangeTakesItAgain()
{
    SetDecimalSeparator(OtherSeparator());
    // Linux announces no change of the regional settings by itself.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);

    QCOMPARE(DecimalSeparator(), ExpectedSeparator());
}

void TestApplication::subWindowHidesAndShowsItsOwner()
{
    QWidget owner;
    owner.show();
    SubWindow window("Окно", {200, 100}, Qt::WindowTitleHint, &owner);
    QCOMPARE(window.windowTitle(), QString("Velmora 2.1 - Окно"));
    bool hiddenWhileOpen = false;
    WhenShown(&window, [&] {
        hiddenWhileOpen = !owner.isVisible();
        window.close();
    });

    window.exec();

    QVERIFY(hiddenWhileOpen);
    QVERIFY(owner.isVisible());
}

// The sizes the package installs in the icon theme, each sharp in every window.
void TestApplication::everyWindowCarriesEveryIconSize()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ProgramFixture program(dir.path());
    QCOMPARE(Application.Forms().size(), size_t(4));
    // The main window takes the largest sizes once it is painted.
    MainF->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainF));
    QTRY_COMPARE(MainF->windowIcon().availableSizes().size(), qsizetype(std::size(kProgramIconSizes)));
    for (QWidget *window : Application.Forms()) {
        const QIcon icon = window->windowIcon();
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QSize size(side, side);
            QVERIFY2(icon.availableSizes().contains(size),
                     qPrintable(QStringLiteral("%1: %2").arg(window->windowTitle()).arg(side)));
            QCOMPARE(icon.pixmap(size).size(), size);
        }
    }
}

VELMORA_WINDOW_TEST_MAIN(TestApplication)

#include "tst_application.moc"
