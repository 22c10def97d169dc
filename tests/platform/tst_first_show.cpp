// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FirstShow.h"

#include <QDialog>
#include <QPainter>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {

// Notes the font it has at each paint.
class Window : public QDialog
{
public:
    std::vector<int> paintedPixels;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawText(rect(), QStringLiteral("текст"));
        paintedPixels.push_back(font().pixelSize());
    }
};

} // namespace

class FirstShowTest : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceBeforeTheFirstPaint_data();
    void runsOnceBeforeTheFirstPaint();
    void windowNeverShownNeverRuns();
};

void FirstShowTest::runsOnceBeforeTheFirstPaint_data()
{
    QTest::addColumn<bool>("modal");

    QTest::newRow("show()") << false;
    QTest::newRow("exec()") << true;
}

void FirstShowTest::runsOnceBeforeTheFirstPaint()
{
    QFETCH(bool, modal);

    Window window;
    window.resize(120, 40);
    int runs = 0;
    size_t paintsBefore = 0;
    OnFirstShow(&window, [&] {
        ++runs;
        paintsBefore = window.paintedPixels.size();
        QFont font = window.font();
        font.setPixelSize(31);
        window.setFont(font);
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);

    for (int opening = 0; opening < 2; ++opening) {
        if (modal) {
            // closes the window whatever happens, so a failure cannot hang the test
            QTimer::singleShot(0, &window, [&window] {
                if (QTest::qWaitForWindowExposed(&window))
                    (void)QTest::qWaitFor([&window] { return !window.paintedPixels.empty(); });
                window.reject();
            });
            window.exec();
            QVERIFY(!window.paintedPixels.empty());
        } else {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(!window.paintedPixels.empty());
            window.hide();
        }
    }
    QCOMPARE(runs, 1);
    QCOMPARE(paintsBefore, size_t(0));
    QCOMPARE(window.paintedPixels.front(), 31);
}

void FirstShowTest::windowNeverShownNeverRuns()
{
    int runs = 0;
    {
        Window window;
        OnFirstShow(&window, [&] { ++runs; });
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
}

QTEST_MAIN(FirstShowTest)
#include "tst_first_show.moc"
