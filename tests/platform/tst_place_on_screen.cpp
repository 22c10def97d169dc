// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlaceOnScreen.h"

#include <QtTest>

using namespace velmora;

class PlaceOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void placesBeside_data();
    void placesBeside();
};

void PlaceOnScreenTest::places_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // The examples of PlaceOnScreen.h.
    QTest::newRow("fits: centred")
        << QSize(705, 435) << QRect(0, 0, 1280, 1024) << QPoint(287, 294);
    QTest::newRow("too wide: left edge, centred vertically")
        << QSize(1410, 870) << QRect(0, 0, 1280, 1024) << QPoint(0, 77);
    QTest::newRow("too wide and too high: below a top panel")
        << QSize(1410, 1100) << QRect(0, 30, 1280, 994) << QPoint(0, 30);
    QTest::newRow("fits a second screen on the right")
        << QSize(705, 435) << QRect(1280, 0, 1920, 1080) << QPoint(1887, 322);
    QTest::newRow("too large for a screen left of the first")
        << QSize(2115, 1305) << QRect(-1280, 0, 1280, 1024) << QPoint(-1280, 0);

    // Worked by hand: centre (left + right) / 2 less (width - 1) / 2.
    QTest::newRow("exactly as wide and high") << QSize(1280, 1024) << QRect(0, 0, 1280, 1024)
                                              << QPoint(0, 0);
    QTest::newRow("a pixel too wide") << QSize(1281, 100) << QRect(0, 0, 1280, 1024)
                                      << QPoint(0, 462);
    QTest::newRow("a pixel too high") << QSize(100, 1025) << QRect(0, 0, 1280, 1024)
                                      << QPoint(590, 0);
    QTest::newRow("odd sizes") << QSize(283, 287) << QRect(0, 0, 1280, 1024) << QPoint(498, 368);
    QTest::newRow("too high for a panel on the left")
        << QSize(620, 900) << QRect(48, 24, 1232, 800) << QPoint(354, 24);
}

void PlaceOnScreenTest::places()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);

    QCOMPARE(PlaceOnScreen(frame, available), topLeft);
}

void PlaceOnScreenTest::placesBeside_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // The examples of PlaceOnScreen.h.
    QTest::newRow("room on the right")
        << QSize(520, 380) << QRect(607, 322, 705, 435) << QRect(0, 0, 1920, 1080)
        << QPoint(1312, 322);
    QTest::newRow("room on the left only")
        << QSize(520, 380) << QRect(1000, 100, 705, 435) << QRect(0, 0, 1920, 1080)
        << QPoint(480, 100);
    QTest::newRow("room on neither side, as much on each: right, pushed in")
        << QSize(520, 380) << QRect(287, 294, 706, 435) << QRect(0, 0, 1280, 1024)
        << QPoint(760, 294);
    QTest::newRow("would end below the screen: raised")
        << QSize(520, 380) << QRect(300, 900, 705, 435) << QRect(0, 0, 1920, 1024)
        << QPoint(1005, 644);
    QTest::newRow("larger than the screen: its top left edge")
        << QSize(1400, 1100) << QRect(300, 50, 705, 435) << QRect(0, 30, 1280, 994)
        << QPoint(0, 30);

    // Worked by hand.
    QTest::newRow("just fits on the right")
        << QSize(520, 380) << QRect(0, 0, 705, 435) << QRect(0, 0, 1225, 1024) << QPoint(705, 0);
    QTest::newRow("a pixel short on the right, none on the left")
        << QSize(520, 380) << QRect(0, 0, 705, 435) << QRect(0, 0, 1224, 1024) << QPoint(704, 0);
    QTest::newRow("room on neither side, more on the left")
        << QSize(520, 380) << QRect(400, 100, 705, 435) << QRect(0, 0, 1280, 1024)
        << QPoint(0, 100);
    QTest::newRow("a screen left of the first, more room on the right")
        << QSize(520, 380) << QRect(-1000, 100, 705, 435) << QRect(-1280, 0, 1280, 1024)
        << QPoint(-520, 100);
    QTest::newRow("owner above the area's top: lowered to it")
        << QSize(520, 380) << QRect(100, -50, 705, 435) << QRect(0, 30, 1920, 1050)
        << QPoint(805, 30);
}

void PlaceOnScreenTest::placesBeside()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, owner);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);

    QCOMPARE(PlaceBeside(frame, owner, available), topLeft);
}

QTEST_APPLESS_MAIN(PlaceOnScreenTest)
#include "tst_place_on_screen.moc"
