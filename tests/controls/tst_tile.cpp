/*
 * Checks an animated tile widget from outside: which frame of its sheet it shows, how ticks step
 * the frame and glide the tile to a destination, and how press, drag and release affect its timer
 * and position. Frames differ in their red value, so a pixel of the grabbed tile tells which frame
 * was painted. Mouse input goes in as synthetic events and most ticks are direct calls, so results
 * can be checked without running an event loop. Every test function and data row starts with a new
 * tile, so no state passes between them.
 */
#include "controls/TAnimatedZovoZad.h"

#include "ScriptedRandom.h"

#include <QTest>
#include <QTimer>

namespace {

// A sheet of columns x rows frames of 100 x 100, frame k filled with the colour (k, 50, 200).
QImage sheetOfFrames(int columns, int rows) {
    // Red holds eight bits, so at most 256 frames can be told apart. Frames are numbered row by
    // row: in a 4 x 2 sheet frame 5 lies in column 5 % 4 = 1 and row 5 / 4 = 1, and starts at
    // pixel (100, 100).
    QImage image(columns * 100, rows * 100, QImage::Format_RGB32);
    for (int k = 0; k < columns * rows; ++k) {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                image.setPixel((k % columns) * 100 + x, (k / columns) * 100 + y, qRgb(k, 50, 200));
    }
    return image;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // pos is local to the widget. A drag moves the tile itself, so the same local pos stands for
    // another global point after each move.
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the handlers have run by the next line of the test
    // and the event can live on the stack.
    QApplication::sendEvent(w, &event);
}

void press(QWidget* w, QPoint pos) {
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
void dragTo(QWidget* w, QPoint pos) {
    // Qt names no causing button for a move; the left button appears only among the held ones.
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
void release(QWidget* w, QPoint pos) {
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestTile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameSelection_data();
    void frameSelection();
    void ticksStepTheFrame_data();
    void ticksStepTheFrame();
    void scaleIntTruncatesTowardZero_data();
    void scaleIntTruncatesTowardZero();
    void pointerFarAboveWrapsTheFrameIndex();
    void intervalSetterRules();
    void pressStopsAndReleaseRestoresTheSavedInterval();
    void releaseWithNothingSavedKeepsTheHandlersInterval();
    void moveHandlerSeesTheTileBeforeItMoves();
    void glideStep_data();
    void glideStep();
    void tickAtDestinationStillDrawsTwice();
    void glideArrivesFromFarAway();
    void opaqueOnlyWhenPictureCoversTheTile();
    void setWidthIsUndoneByThePaintOnlyWithAnImage();

private:
    QWidget* parent_ = nullptr;
    TAnimatedZovoZad* tile_ = nullptr;
};

void TestTile::init() {
    parent_ = new QWidget;
    parent_->resize(800, 600);
    tile_ = new TAnimatedZovoZad(parent_);
    parent_->show();
}

void TestTile::cleanup() {
    // Deleting the parent also deletes its child, the tile, so tile_ must not be deleted as well;
    // init sets it again before the next test.
    delete parent_;
    parent_ = nullptr;
}

void TestTile::frameSelection_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("shownFrame");
    QTest::addColumn<int>("readBack");
    QTest::newRow("1x1 forward beyond last wraps to 0") << 1 << 1 << false << 5 << 0 << 0;
    // Past the last frame the direction decides: forward play rewrites the index to 0, while
    // reverse play shows the last frame, 4 * 2 - 1 = 7, and keeps 20 as the index.
    QTest::newRow("4x2 reverse beyond last shows last") << 4 << 2 << true << 20 << 7 << 20;
    QTest::newRow("4x2 forward frame 5") << 4 << 2 << false << 5 << 5 << 5;
    QTest::newRow("4x2 reverse frame 5") << 4 << 2 << true << 5 << 5 << 5;
}

void TestTile::frameSelection() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, reverse);
    QFETCH(int, written);
    QFETCH(int, shownFrame);
    QFETCH(int, readBack);
    tile_->setBitmap(sheetOfFrames(columns, rows));
    tile_->setColumns(quint16(columns));
    tile_->setRows(quint16(rows));
    tile_->setReversePlay(reverse);
    tile_->setActivePicture(quint16(written));
    // Read before grab, so the index must be settled without the paint that grab causes.
    QCOMPARE(int(tile_->ActivePicture()), readBack);
    QCOMPARE(tile_->size(), QSize(100, 100));
    QCOMPARE(int(tile_->SetWidth()), 100);
    const QImage shown = tile_->grab().toImage();
    QCOMPARE(qRed(shown.pixel(50, 50)), shownFrame);
}

void TestTile::ticksStepTheFrame_data() {
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QList<int>>("frames");
    QTest::newRow("forward") << false << QList<int>{1, 2, 0, 1};
    QTest::newRow("reverse") << true << QList<int>{2, 1, 0, 2};
}

void TestTile::ticksStepTheFrame() {
    QFETCH(bool, reverse);
    QFETCH(QList<int>, frames);
    tile_->setBitmap(sheetOfFrames(3, 1));
    tile_->setColumns(3);
    tile_->setReversePlay(reverse);
    tile_->setActivePicture(0);
    for (int expected : frames) {
        tile_->TimerTick();
        QCOMPARE(int(tile_->ActivePicture()), expected);
        QCOMPARE(qRed(tile_->grab().toImage().pixel(10, 10)), expected);
    }
}

void TestTile::scaleIntTruncatesTowardZero_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("zero divisor") << 40 << 3 << 0 << 0;
    QTest::newRow("199*3/100 = 5.97") << 199 << 3 << 100 << 5;
    QTest::newRow("-50/100 = -0.5 truncates to 0") << -50 << 1 << 100 << 0;
    QTest::newRow("-150/100 = -1.5 truncates to -1") << -150 << 1 << 100 << -1;
}

void TestTile::scaleIntTruncatesTowardZero() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(TAnimatedZovoZad::ScaleInt(a, b, c), result);
}

void TestTile::pointerFarAboveWrapsTheFrameIndex() {
    // In reverse play the paint leaves the index alone, so the 16-bit wrap of -1 shows.
    tile_->setBitmap(sheetOfFrames(1, 1));
    tile_->setReversePlay(true);
    tile_->setActivePicture(0);
    press(tile_, QPoint(50, 50));
    // In a tile 100 pixels high, y = -150 gives -150 / 100, truncated to -1; y = -50 below
    // truncates to 0 and selects the first frame.
    dragTo(tile_, QPoint(50, -150));
    QCOMPARE(int(tile_->ActivePicture()), 65535);
    dragTo(tile_, QPoint(50, -50));
    QCOMPARE(int(tile_->ActivePicture()), 0);
    // Forward play wraps the index back to the first frame at once.
    tile_->setReversePlay(false);
    dragTo(tile_, QPoint(50, -150));
    QCOMPARE(int(tile_->ActivePicture()), 0);
    release(tile_, QPoint(50, -150));
}

void TestTile::intervalSetterRules() {
    QVERIFY(!tile_->timerActive());
    tile_->setInterval(100);
    QVERIFY(tile_->timerActive());
    // Writing the same value does not restart the count: 30 ms later the timer is still that
    // much nearer its tick. No events are processed meanwhile, so it cannot tick in between.
    const QTimer* timer = tile_->findChild<QTimer*>();
    const int before = timer->remainingTime();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30) {
    }
    tile_->setInterval(100);
    // A restart would put the remaining time back to about 100 ms. Asking for a drop of 25 after a
    // wait of 30 leaves 5 ms for rounding in the timer readings.
    QVERIFY(timer->remainingTime() <= before - 25);
    // Zero stops the timer here, whereas a plain QTimer with interval 0 would fire on every pass
    // of the event loop.
    tile_->setInterval(0);
    QVERIFY(!tile_->timerActive());
    tile_->setInterval(10);
    QCOMPARE(tile_->findChild<QTimer*>()->interval(), 10);
    QVERIFY(tile_->timerActive());
}

void TestTile::pressStopsAndReleaseRestoresTheSavedInterval() {
    tile_->setBitmap(sheetOfFrames(1, 1));
    tile_->setInterval(100);
    tile_->setAccepted(true);
    QStringList seen;
    tile_->OnMouseDown = [&](TAnimatedZovoZad*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        seen << QStringLiteral("down interval=%1").arg(tile_->Interval());
    };
    // When this runs, Accepted is already cleared and the interval is 0, but the drag flag is
    // still up. The saved 100 is put back afterwards, so the 0 written here does not last.
    tile_->OnMouseUp = [&](TAnimatedZovoZad* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        seen << QStringLiteral("up accepted=%1 interval=%2 dragging=%3")
                    .arg(s->Accepted())
                    .arg(s->Interval())
                    .arg(s->isDragging());
        s->setInterval(0);
    };
    press(tile_, QPoint(10, 10));
    QVERIFY(!tile_->timerActive());
    QVERIFY(tile_->isDragging());
    release(tile_, QPoint(10, 10));
    QCOMPARE(seen, QStringList({QStringLiteral("down interval=100"),
                                QStringLiteral("up accepted=0 interval=0 dragging=1")}));
    QCOMPARE(int(tile_->Interval()), 100);
    QVERIFY(tile_->timerActive());
    QVERIFY(!tile_->isDragging());
}

void TestTile::releaseWithNothingSavedKeepsTheHandlersInterval() {
    tile_->OnMouseUp = [](TAnimatedZovoZad* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        s->setInterval(10);
    };
    // The interval is 0 at the press, so there is nothing to put back. An unconditional restore
    // would replace the handler's 10 with 0.
    press(tile_, QPoint(10, 10));
    release(tile_, QPoint(10, 10));
    QCOMPARE(int(tile_->Interval()), 10);
}

void TestTile::moveHandlerSeesTheTileBeforeItMoves() {
    tile_->setBitmap(sheetOfFrames(1, 1));
    tile_->move(200, 100);
    QList<QPoint> seen;
    tile_->OnMouseMove = [&](TAnimatedZovoZad* s, Qt::KeyboardModifiers, int, int) {
        seen << s->pos();
    };
    press(tile_, QPoint(50, 50));
    // The grip is at (50, 50), so the tile moves by (57 - 50, 53 - 50) = (7, 3).
    dragTo(tile_, QPoint(57, 53));
    QCOMPARE(tile_->pos(), QPoint(207, 103));
    QCOMPARE(int(tile_->ActivePicture()), 0);
    // The pointer keeps its grip: outside the tile's bounds it still carries it.
    dragTo(tile_, QPoint(160, 50));
    // 160 is measured from the tile's new place: 207 + (160 - 50) = 317.
    QCOMPARE(tile_->pos(), QPoint(317, 103));
    release(tile_, QPoint(160, 50));
    // A move without a button only reports.
    sendMouse(tile_, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::NoButton);
    QCOMPARE(tile_->pos(), QPoint(317, 103));
    QCOMPARE(seen, QList<QPoint>({QPoint(200, 100), QPoint(207, 103), QPoint(317, 103)}));
}

void TestTile::glideStep_data() {
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("expectedLeft");
    // Tile at Left 100, destination 100 + distance; the step is draw + 10.
    QTest::newRow("30 away snaps") << 30 << 0 << 130;
    // Within 30 pixels the draw does not matter: a step of 34 would end at 66, yet the tile lands
    // on 70.
    QTest::newRow("-30 away snaps") << -30 << 24 << 70;
    QTest::newRow("31 away, step 10") << 31 << 0 << 110;
    // The rightward test comes first: 100 + 33 = 133 lies past 132, so the leftward test then
    // holds too and takes the same 33 off again.
    QTest::newRow("32 away, step 33 is taken back") << 32 << 23 << 100;
    QTest::newRow("32 away, step 34 is taken back") << 32 << 24 << 100;
    QTest::newRow("33 away, step 34 is taken back") << 33 << 24 << 100;
    QTest::newRow("32 away, step 32 arrives") << 32 << 22 << 132;
    // Leftwards the second test comes last, so an overshoot stands until the next tick.
    QTest::newRow("-32 away, step 33 overshoots") << -32 << 23 << 67;
    QTest::newRow("34 away, step 34 arrives") << 34 << 24 << 134;
    QTest::newRow("200 away, step 34") << 200 << 24 << 134;
}

void TestTile::glideStep() {
    QFETCH(int, distance);
    QFETCH(int, draw);
    QFETCH(int, expectedLeft);
    // x takes the first draw and y the second; y is already at its destination but still uses one.
    ScriptedRandom random({draw, 0});
    tile_->setRandomSource(random);
    tile_->move(100, 300);
    tile_->setDestinyX(100 + distance);
    tile_->setDestinyY(300);
    tile_->TimerTick();
    QCOMPARE(tile_->x(), expectedLeft);
    QCOMPARE(tile_->y(), 300);
}

void TestTile::tickAtDestinationStillDrawsTwice() {
    ScriptedRandom random({3, 4});
    tile_->setRandomSource(random);
    tile_->move(40, 60);
    tile_->setDestinyX(40);
    tile_->setDestinyY(60);
    tile_->TimerTick();
    QCOMPARE(tile_->pos(), QPoint(40, 60));
    QCOMPARE(random.calls,
             QStringList({QStringLiteral("random(25)"), QStringLiteral("random(25)")}));
}

void TestTile::glideArrivesFromFarAway() {
    tile_->move(0, 0);
    tile_->setDestinyX(600);
    tile_->setDestinyY(450);
    int ticks = 0;
    // The limit turns a glide that never arrives into a failed comparison below instead of an
    // endless loop. Even at 10 pixels a tick, x comes within 30 of the target after 57 ticks.
    while (tile_->pos() != QPoint(600, 450) && ticks < 100) {
        const QPoint before = tile_->pos();
        tile_->TimerTick();
        // Far from the target every step moves 10 to 34 pixels closer on each axis.
        if (before.x() <= 600 - 34)
            QVERIFY(tile_->x() - before.x() >= 10 && tile_->x() - before.x() <= 34);
        ++ticks;
    }
    QCOMPARE(tile_->pos(), QPoint(600, 450));
    // No step exceeds 34, so 600 pixels need at least 600 / 34 = 17 ticks in integer division.
    QVERIFY(ticks >= 600 / 34);
}

void TestTile::opaqueOnlyWhenPictureCoversTheTile() {
    tile_->setBitmap(sheetOfFrames(1, 1));
    QVERIFY(tile_->isOpaque());
    tile_->setBitmap(sheetOfFrames(12, 1));
    QVERIFY(!tile_->isOpaque());
}

void TestTile::setWidthIsUndoneByThePaintOnlyWithAnImage() {
    tile_->setSetWidth(50);
    QCOMPARE(tile_->width(), 50);
    tile_->setBitmap(sheetOfFrames(1, 1));
    tile_->setSetWidth(50);
    // No events are processed after setSetWidth, so the paint that restores the frame width of 100
    // has already run inside that call.
    QCOMPARE(tile_->width(), 100);
    QCOMPARE(int(tile_->SetWidth()), 100);
}

QTEST_MAIN(TestTile)
#include "tst_tile.moc"
