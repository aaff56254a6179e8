/*
 * Tests the top left corner that WindowPlacement::centredWithin picks for a window frame in the
 * available part of a screen. On each axis by itself the frame is centred if it fits and otherwise
 * starts at the area's edge, so its top left corner stays visible.
 */
#include "platform/WindowPlacement.h"

#include <QTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void staysWithinTheAvailableArea_data();
    void staysWithinTheAvailableArea();
};

void TestWindowPlacement::staysWithinTheAvailableArea_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    // (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    QTest::newRow("fits: centred")
        << QSize(800, 600) << QRect(0, 0, 1280, 1024) << QPoint(240, 212);
    // The board at scale 2 on a 1280 x 1024 screen: 1588 x 1136 device-independent pixels
    // there would be centred at -154, -56.
    QTest::newRow("larger than the screen")
        << QSize(1588, 1136) << QRect(0, 0, 1280, 1024) << QPoint(0, 0);
    QTest::newRow("wider only") << QSize(1400, 600) << QRect(0, 0, 1280, 1024) << QPoint(0, 212);
    // The area's own corner is added: 1280 + (1024 - 800) / 2 = 1392 and 30 + (738 - 600) / 2 =
    // 99.
    QTest::newRow("screen with an offset, panel above")
        << QSize(800, 600) << QRect(1280, 30, 1024, 738) << QPoint(1392, 99);
    QTest::newRow("larger than a screen with an offset")
        << QSize(1588, 1136) << QRect(1280, 30, 1024, 738) << QPoint(1280, 30);
    // No space is left over, so nothing is added to the area's corner.
    QTest::newRow("exactly the area")
        << QSize(1280, 994) << QRect(0, 30, 1280, 994) << QPoint(0, 30);
}

void TestWindowPlacement::staysWithinTheAvailableArea() {
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(WindowPlacement::centredWithin(frame, available), topLeft);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
