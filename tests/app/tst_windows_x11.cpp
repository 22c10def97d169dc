// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a real window manager, openbox on an X server of the
// test's own (tests/x11/with-xvfb.sh --openbox): what each asks of the title
// bar, where a sub-window comes back after it was closed, and a minimised
// sub-window coming back when activated as a task bar does it. Offscreen
// none of this can be seen.

#include "app/About.h"
#include "app/Application.h"
#include "app/Card.h"
#include "app/Gradus.h"
#include "app/Main.h"
#include "app/Si.h"
#include "drawing/Fonts.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/platform/ModalHelpers.h"
#include "tests/support/tables/TableFixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <map>
#include <optional>

using namespace velmora;

namespace {

// Bits of _MOTIF_WM_HINTS.
enum : unsigned {
    kHasFunctions = 1,
    kHasDecorations = 2,
    kFunctionMinimize = 8,
    kFunctionMaximize = 16,
    kFunctionClose = 32,
    kDecorTitle = 8,
    kDecorMenu = 16,
    kDecorMinimize = 32,
    kDecorMaximize = 64,
};

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Property(WId window, const char *name)
{
    return Run("xprop", {"-id", QString::number(window), name});
}

// "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2e, 0x3e, 0x0, 0x0" -> {3, 0x2e, 0x3e}
std::vector<unsigned> MotifHints(WId window)
{
    std::vector<unsigned> hints;
    const QString text = Property(window, "_MOTIF_WM_HINTS").section('=', 1);
    for (const QString &field : text.split(',', Qt::SkipEmptyParts))
        hints.push_back(field.trimmed().toUInt(nullptr, 16));
    return hints;
}

// The client area's place on the screen, as the X server has it.
QPoint ClientPosition(WId window)
{
    const QString info = Run("xwininfo", {"-id", QString::number(window)});
    static const QRegularExpression x("Absolute upper-left X:\\s+(-?\\d+)");
    static const QRegularExpression y("Absolute upper-left Y:\\s+(-?\\d+)");
    return {x.match(info).captured(1).toInt(), y.match(info).captured(1).toInt()};
}

// "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x400007" -> 0x400007
WId ActiveWindow()
{
    const QString text = Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).section('#', 1).trimmed();
    return text.toULongLong(nullptr, 16);
}

bool Viewable(WId window)
{
    return Run("xwininfo", {"-id", QString::number(window)}).contains("IsViewable");
}

// The ways a window is closed here: its button, Esc, and the window
// manager's close (Alt+F4 under openbox, as the title bar's button).
enum class Close { Button, Esc, WindowManager };

void CloseBy(Close how, QDialog *window, QToolButton *button)
{
    switch (how) {
    case Close::Button:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Close::Esc:
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        break;
    case Close::WindowManager:
        Run("xdotool", {"key", "--clearmodifiers", "alt+F4"});
        break;
    }
}

struct SubWindowParts
{
    QDialog *window;
    QToolButton *opener;
    QToolButton *closer;
};

SubWindowParts Parts(const QString &name)
{
    const std::map<QString, SubWindowParts> parts{
        {"SI", {SiF, MainF->SpeedButton6, SiF->SpeedButton1}},
        {"About", {AboutF, MainF->SpeedButton2, AboutF->SpeedButton1}},
        {"temperature", {GradusF, MainF->SpeedButton7, GradusF->SpeedButton1}}};
    return parts.at(name);
}

} // namespace

Q_DECLARE_METATYPE(Close)

class TestWindowsX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_program.reset(); }

    void titleBars_data();
    void titleBars();
    void reopensWhereItWasClosed_data();
    void reopensWhereItWasClosed();
    void minimisedSubWindowComesBack_data();
    void minimisedSubWindowComesBack();
    void cardLeavesTheFocusInTheGrid();

private:
    // Opens the sub-window from the main window's button, runs `act` once
    // the window manager shows it; `act` closes it.
    void WhileOpen(const SubWindowParts &parts, const std::function<void()> &act);

    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void TestWindowsX11::initTestCase()
{
    if (qEnvironmentVariable("VELMORA_OWN_DISPLAY") != qEnvironmentVariable("DISPLAY"))
        QSKIP("runs only on an X server of its own: tests/x11/with-xvfb.sh --openbox");
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    InstallFontSubstitutes();
    WriteTable(m_dir.filePath("velmora.txt"), {"a", "", "b", "1", ""});
    WriteTable(m_dir.filePath("si.txt"), {"a", "b", "c", "d"});
}

void TestWindowsX11::init()
{
    m_program.emplace(m_dir.path());
    MainF->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainF));
}

void TestWindowsX11::WhileOpen(const SubWindowParts &parts, const std::function<void()> &act)
{
    bool acted = false;
    WhenShown(parts.window, [&] {
        acted = true;
        act();
        if (parts.window->isVisible())
            parts.window->close();
    });
    QTest::mouseClick(parts.opener, Qt::LeftButton);
    QVERIFY(acted);
    QTRY_VERIFY(MainF->isVisible());
}

// What each window asks for, as its row says: the window menu, minimise and
// close, never maximise.
void TestWindowsX11::titleBars_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("close");

    QTest::newRow("main") << "main" << true << true << true;
    QTest::newRow("SI") << "SI" << true << true << true;
    QTest::newRow("About") << "About" << true << false << true;
    // no window menu, but Alt+F4 and the manager's close still work
    QTest::newRow("temperature") << "temperature" << false << false << true;
    // a window of its own beside the main window, which keeps the task bar's entry
    QTest::newRow("card") << "card" << true << false << true;
}

void TestWindowsX11::titleBars()
{
    QFETCH(QString, window);
    QFETCH(bool, menu);
    QFETCH(bool, minimise);
    QFETCH(bool, close);

    std::vector<unsigned> hints;
    QString allowed;
    const auto read = [&](QWidget *shown) {
        // openbox says what it allows once it manages the window.
        QTRY_VERIFY(Property(shown->winId(), "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION"));
        hints = MotifHints(shown->winId());
        allowed = Property(shown->winId(), "_NET_WM_ALLOWED_ACTIONS");
    };
    if (window == "main") {
        read(MainF);
    } else if (window == "card") {
        MainF->CardToggle();
        QVERIFY(CardF && CardF->isVisible());
        read(CardF);
    } else
        WhileOpen(Parts(window), [&] { read(Parts(window).window); });

    QCOMPARE(hints.size(), size_t(5));
    const unsigned flags = hints[0];
    const unsigned functions = flags & kHasFunctions ? hints[1] : ~0u;
    const unsigned decorations = hints[2];
    QVERIFY(flags & kHasDecorations);
    QVERIFY(decorations & kDecorTitle);
    QVERIFY(!(decorations & kDecorMaximize) && !(functions & kFunctionMaximize));
    QCOMPARE(bool(decorations & kDecorMenu), menu);
    QCOMPARE(bool(decorations & kDecorMinimize), minimise);
    QCOMPARE(bool(functions & kFunctionMinimize), minimise);
    QCOMPARE(bool(functions & kFunctionClose), close);
    // openbox keeps maximise off fixed-size windows; the rest of the table
    // it does not take from the hints.
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_MAXIMIZE"), qPrintable(allowed));
}

void TestWindowsX11::reopensWhereItWasClosed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Close>("closedBy");

    const std::pair<const char *, Close> paths[] = {
        {"Закрыть", Close::Button}, {"Esc", Close::Esc}, {"title bar", Close::WindowManager}};
    for (const char *window : {"SI", "About", "temperature"}) {
        for (const auto &[name, path] : paths) {
            QTest::addRow("%s closed by %s", window, name) << window << path;
        }
    }
}

// Closed at once after it first shows (before Qt knows the frame), then
// after being moved: each time it comes back with its client area where it
// was.
void TestWindowsX11::reopensWhereItWasClosed()
{
    QFETCH(QString, window);
    QFETCH(Close, closedBy);
    const SubWindowParts parts = Parts(window);

    QPoint closedAt;
    WhileOpen(parts, [&] {
        QTRY_VERIFY(Viewable(parts.window->winId()));
        closedAt = ClientPosition(parts.window->winId());
        CloseBy(closedBy, parts.window, parts.closer);
        QTRY_VERIFY(!parts.window->isVisible());
    });

    QPoint reopenedAt;
    const QPoint movedTo = closedAt + QPoint(37, 23);
    QPoint closedAgainAt;
    WhileOpen(parts, [&] {
        QTRY_VERIFY(Viewable(parts.window->winId()));
        reopenedAt = ClientPosition(parts.window->winId());
        Run("xdotool", {"windowmove", QString::number(parts.window->winId()),
                        QString::number(movedTo.x()), QString::number(movedTo.y())});
        QTRY_VERIFY(ClientPosition(parts.window->winId()) != reopenedAt);
        closedAgainAt = ClientPosition(parts.window->winId());
        // A user's click comes after the move in the X server's queue; the
        // test's own click does not, so it waits for Qt to hear of the move.
        QTRY_COMPARE(parts.window->mapToGlobal(QPoint(0, 0)), closedAgainAt);
        CloseBy(closedBy, parts.window, parts.closer);
        QTRY_VERIFY(!parts.window->isVisible());
    });
    QCOMPARE(reopenedAt, closedAt);

    QPoint thirdAt;
    WhileOpen(parts, [&] {
        QTRY_VERIFY(Viewable(parts.window->winId()));
        thirdAt = ClientPosition(parts.window->winId());
    });
    QCOMPARE(thirdAt, closedAgainAt);
}

void TestWindowsX11::minimisedSubWindowComesBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("SI") << "SI";
    QTest::newRow("About") << "About";
    QTest::newRow("temperature") << "temperature";
}

// The main window is hidden meanwhile: the minimised sub-window is all there
// is of the program, so it keeps its own entry for a task bar, and a task
// bar's activation (_NET_ACTIVE_WINDOW, source 2) brings it back.
void TestWindowsX11::minimisedSubWindowComesBack()
{
    QFETCH(QString, window);
    const SubWindowParts parts = Parts(window);

    bool listed = false;
    QString state;
    bool back = false;
    WhileOpen(parts, [&] {
        const WId id = parts.window->winId();
        QTRY_VERIFY(Viewable(id));
        Run("xdotool", {"windowminimize", QString::number(id)});
        QTRY_VERIFY(Property(id, "WM_STATE").contains("Iconic"));
        QVERIFY(!MainF->isVisible());
        listed = Run("xprop", {"-root", "_NET_CLIENT_LIST"})
                     .contains(QString("0x%1").arg(id, 0, 16));
        state = Property(id, "_NET_WM_STATE");

        Run("xdotool", {"windowactivate", QString::number(id)});
        QTRY_VERIFY(Viewable(id) && parts.window->isActiveWindow());
        back = true;
    });

    QVERIFY(listed);
    QVERIFY2(!state.contains("SKIP_TASKBAR"), qPrintable(state));
    QVERIFY(back);
}

// Opened from the grid, the card shows without taking the activation: the
// window manager leaves it with the main window, and the keys with the grid.
void TestWindowsX11::cardLeavesTheFocusInTheGrid()
{
    MainF->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainF));
    QTRY_COMPARE(ActiveWindow(), MainF->winId());
    QTest::keyClick(MainF->StringGrid1, Qt::Key_Return);
    QVERIFY(CardF && CardF->isVisible());
    // managed and shown: the window manager has decided on the focus
    QTRY_VERIFY(Property(CardF->winId(), "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION"));
    QTRY_VERIFY(Viewable(CardF->winId()));

    QCOMPARE(ActiveWindow(), MainF->winId());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), MainF);
    QCOMPARE(QApplication::focusWidget(), MainF->StringGrid1);
    QTest::keyClick(MainF->StringGrid1, Qt::Key_Down);
    QCOMPARE(MainF->StringGrid1->Row(), 2);
}

VELMORA_WINDOW_TEST_MAIN(TestWindowsX11)

#include "tst_windows_x11.moc"
