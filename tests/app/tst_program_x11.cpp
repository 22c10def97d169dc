// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as a desktop or a shell starts it, on an X
// server of the test's own under openbox (tests/x11/with-xvfb.sh --openbox
// --screen 1280x1024): its main window shows whatever standard descriptors
// it was started without, and a window larger than the screen keeps its
// title bar on it.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kProgram = QStringLiteral(VELMORA_PROGRAM);
const QString kMainTitle = QStringLiteral("^Velmora 2\\.1$");

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The shown windows whose title matches `title`, a regular expression.
QStringList ShownWindows(const QString &title)
{
    return Run("xdotool", {"search", "--onlyvisible", "--name", title}).split('\n', Qt::SkipEmptyParts);
}

QString ShownWindow(const QString &title)
{
    const QStringList windows = ShownWindows(title);
    return windows.size() == 1 ? windows.first() : QString();
}

// The frame's top-left corner on the screen: the client area's, less the
// borders the window manager put around it.
QPoint FramePosition(const QString &window)
{
    if (window.isEmpty())
        return {-1000000, -1000000};
    const QString info = Run("xwininfo", {"-id", window});
    static const QRegularExpression x("Absolute upper-left X:\\s+(-?\\d+)");
    static const QRegularExpression y("Absolute upper-left Y:\\s+(-?\\d+)");
    // left, right, top, bottom
    const QStringList extents =
        Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (extents.size() != 4)
        return {-1000000, -1000000};
    return {x.match(info).captured(1).toInt() - extents[0].trimmed().toInt(),
            y.match(info).captured(1).toInt() - extents[2].trimmed().toInt()};
}

// The program as a child of the test, ended with the test's row.
class Program
{
public:
    // `closing`: the shell's redirections, "2>&-" and the like.
    Program(const QProcessEnvironment &environment, const QString &closing = {})
    {
        m_process.setProcessEnvironment(environment);
        m_process.start("sh", {"-c", "exec \"$0\" " + closing, kProgram});
    }
    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

QProcessEnvironment Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_SCALE_FACTOR");
    return environment;
}

} // namespace

class TestProgramX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Each row's program has gone before the next one starts.
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(ShownWindows("^Velmora").isEmpty(), 10000); }

    void showsItsWindowWithoutStandardStreams_data();
    void showsItsWindowWithoutStandardStreams();
    void windowLargerThanTheScreenKeepsItsTitleBar_data();
    void windowLargerThanTheScreenKeepsItsTitleBar();
};

void TestProgramX11::initTestCase()
{
    if (qEnvironmentVariable("VELMORA_OWN_DISPLAY") != qEnvironmentVariable("DISPLAY"))
        QSKIP("runs only on an X server of its own: tests/x11/with-xvfb.sh --openbox");
    for (const char *tool : {"xdotool", "xwininfo", "xprop"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1").arg(tool)));
    }
    QVERIFY2(QFileInfo(kProgram).isExecutable(), qPrintable(kProgram));
    QVERIFY(ShownWindows("^Velmora").isEmpty());
}

void TestProgramX11::showsItsWindowWithoutStandardStreams_data()
{
    QTest::addColumn<QString>("closing");

    // Without XDG_RUNTIME_DIR Qt warns on standard error as it connects to
    // the display, which would then be descriptor 2.
    QTest::newRow("stderr closed") << "2>&-";
    QTest::newRow("stdout and stderr closed") << ">&- 2>&-";
    QTest::newRow("all three closed") << "<&- >&- 2>&-";
}

void TestProgramX11::showsItsWindowWithoutStandardStreams()
{
    QFETCH(QString, closing);

    QProcessEnvironment environment = Environment();
    environment.remove("XDG_RUNTIME_DIR");
    const Program program(environment, closing);
    QTRY_VERIFY_WITH_TIMEOUT(!ShownWindow(kMainTitle).isEmpty(), 30000);
}

void TestProgramX11::windowLargerThanTheScreenKeepsItsTitleBar_data()
{
    QTest::addColumn<QString>("scale");
    // Keys that open the window from the main window; "" for the main window.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("title");
    // In screen pixels, with openbox's borders of 1 and its title bar of 20.
    QTest::addColumn<QPoint>("frame");

    // 705 x 435 fits 1280 x 1024: the client's size centred, as ever.
    QTest::newRow("main window, fits") << "1" << "" << kMainTitle << QPoint(287, 294);
    // 1410 x 870: too wide, not too high. In Qt's pixels 705 x 435 on 640 x 512.
    QTest::newRow("main window, twice as large: too wide")
        << "2" << "" << kMainTitle << QPoint(0, 76);
    // 2115 x 1305
    QTest::newRow("main window, three times as large: too wide and too high")
        << "3" << "" << kMainTitle << QPoint(0, 0);
    // 1608 x 1044, placed by Qt's dialog
    QTest::newRow("SI window, three times as large: too wide and too high")
        << "3" << "ctrl+u" << "Система СИ$" << QPoint(0, 0);
}

void TestProgramX11::windowLargerThanTheScreenKeepsItsTitleBar()
{
    QFETCH(QString, scale);
    QFETCH(QString, keys);
    QFETCH(QString, title);
    QFETCH(QPoint, frame);

    QProcessEnvironment environment = Environment();
    environment.insert("QT_SCALE_FACTOR", scale);
    const Program program(environment);
    QTRY_VERIFY_WITH_TIMEOUT(!ShownWindow(kMainTitle).isEmpty(), 30000);
    if (!keys.isEmpty()) {
        const QString main = ShownWindow(kMainTitle);
        QTRY_COMPARE_WITH_TIMEOUT(Run("xdotool", {"getactivewindow"}).trimmed(), main, 10000);
        Run("xdotool", {"key", "--clearmodifiers", keys});
        QTRY_VERIFY_WITH_TIMEOUT(!ShownWindow(title).isEmpty(), 30000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(FramePosition(ShownWindow(title)), frame, 10000);
}

QTEST_GUILESS_MAIN(TestProgramX11)

#include "tst_program_x11.moc"
