/*
 * Plays the mouse on a real board and checks what the form does with it: snapping, gliding home,
 * lighting panels, correcting and undoing. The local drag() carries a tile by its centre, corner()
 * gives the place of a square and click() presses a button by its object name. Most tests call
 * freezeTiles() first, so that no glide moves a tile while positions are compared. Paths have two
 * points because a move handler sees the tile where the previous move left it, so the second move
 * is what makes the first one count.
 */
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/BoardPanel.h"
#include "platform/Gauge.h"
#include "platform/Shape.h"

#include "BoardFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// QColor::fromRgb ignores the alpha bits, so this is an opaque colour that can be compared with a
// panel's colour.
const QColor kBoard = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero));
const QColor kLime(0, 255, 0);

// Fills a tile-sized image with one colour, so that a single pixel tells which of two overlapping
// views is on top.
QImage solid(QRgb color) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QPoint corner(int k) {
    const BoardPoint p = BoardModel::posPaneles(k);
    return {p.x, p.y};
}

// Carries tile i from where it lies through the given top-left corners, then lets go there.
void drag(BoardFixture& board, int i, const QList<QPoint>& corners) {
    // Holding the tile at its middle makes the cursor and the tile's centre the same point: the
    // corner (112, 142) means a centre at (162, 192).
    const QPoint grip(50, 50);
    board.press(board.form().Vista(i)->pos() + grip);
    for (const QPoint& c : corners)
        board.moveTo(c + grip);
    board.release(corners.last() + grip);
}

void click(BoardFixture& board, const char* button) {
    QTest::mouseClick(board.form().findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace

// Interval() is how these tests tell the state of a glide: 0 is at rest, 10 follows a missed
// release, a hover over bare board or an undo, and 100 follows a correction.
class TestDragging : public QObject {
    Q_OBJECT

private slots:
    void release_data();
    void release();
    void releaseOntoAnOccupiedSquare();
    void litPanelFollowsTheCentre();
    void clickOnAPlacedViewKeepsItPlaced();
    void hoverOverAPlacedViewSelectsItsPanelAndStopsGlides();
    void bareBoardRestartsGlidesButLabelsAndBevelsDoNot();
    void clickHidesAPanelAndTheBoardTimerShowsItAgain();
    void correctionGrades_data();
    void correctionGrades();
    void correctionOfTheBuiltInDealScoresNothing();
    void secondCorrectionChangesNothing();
    void afterCorrectionMovesChangeNothingAndDraggedViewsGoBack();
    void gaugeHoldsValuesAtItsBounds();
    void undo_data();
    void undo();
};

void TestDragging::release_data() {
    QTest::addColumn<QList<QPoint>>("corners");
    QTest::addColumn<bool>("snaps");
    // Tells two kinds of miss apart: 10 when a square was lit and the tile glides home, 0 when
    // none was lit and the tile stays where it was dropped.
    QTest::addColumn<int>("interval");
    // Square 3 has its corner at (104, 136): a tile's centre is its corner + (50, 50).
    QTest::newRow("centre strictly inside") << QList<QPoint>{{110, 140}, {112, 142}} << true << 0;
    // The first corner has its centre at x = 110, which lights square 3. The second has it at x =
    // 104, exactly the left edge, and the edge does not count as inside.
    QTest::newRow("centre on the border line")
        << QList<QPoint>{{60, 140}, {54, 140}} << false << 10;
    // Square 3 is lit from the centre at x = 110, but the tile is let go with its centre at x =
    // 90, outside it.
    QTest::newRow("last step carried it out of the lit square")
        << QList<QPoint>{{60, 140}, {40, 140}} << false << 10;
    // The second move still sees the centre at (470, 350), off the squares, so nothing is lit
    // although the tile ends with its centre at (330, 320), over square 7.
    QTest::newRow("last step carried it in, nothing was lit")
        << QList<QPoint>{{420, 300}, {280, 270}} << false << 0;
}

void TestDragging::release() {
    QFETCH(QList<QPoint>, corners);
    QFETCH(bool, snaps);
    QFETCH(int, interval);
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    TAnimatedZovoZad* tile = form.Vista(6);
    drag(board, 6, corners);
    // Zero when the centre is over no square; the panel check below is then skipped.
    const int square = BoardModel::squareAt(corners.last().x() + 50, corners.last().y() + 50);
    QCOMPARE(tile->Accepted(), snaps);
    QCOMPARE(int(tile->Interval()), interval);
    if (snaps) {
        // Snapping moves the tile from the drop point (112, 142) to the square's own corner (104,
        // 136) and hides the panel.
        QCOMPARE(tile->pos(), corner(3));
        QVERIFY(!form.Panel(3)->isVisible());
    } else {
        QCOMPARE(tile->pos(), corners.last());
        if (square)
            QVERIFY(form.Panel(square)->isVisible());
    }
    // The glide, when started, goes home.
    const BoardPoint home = form.model().homeSlot(6);
    // Checked for every row, so a snapped tile too keeps its home slot as destination.
    QCOMPARE(QPoint(tile->DestinyX(), tile->DestinyY()), QPoint(home.x, home.y));
}

void TestDragging::releaseOntoAnOccupiedSquare() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    form.Vista(2)->setBitmap(solid(qRgb(255, 0, 0)));
    form.Vista(9)->setBitmap(solid(qRgb(0, 0, 255)));
    // View 9 is dropped on square 4 first and view 2 second. Both are accepted there, and the blue
    // pixel shows that view 9 is drawn on top although it came earlier.
    drag(board, 9, {{250, 140}, {251, 141}});
    drag(board, 2, {{250, 140}, {252, 138}});
    QCOMPARE(form.Vista(9)->pos(), corner(4));
    QCOMPARE(form.Vista(2)->pos(), corner(4));
    QVERIFY(form.Vista(2)->Accepted());
    QVERIFY(form.Vista(9)->Accepted());
    QCOMPARE(board.pixelAt(corner(4) + QPoint(50, 50)), qRgb(0, 0, 255));
}

void TestDragging::litPanelFollowsTheCentre() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    const QPoint grip(50, 50);
    board.press(form.Vista(1)->pos() + grip);
    board.moveTo(QPoint(260, 270) + grip); // centre lands inside square 7
    board.moveTo(QPoint(262, 272) + grip); // this move's handler sees the previous position
    QCOMPARE(form.PanelSel(), 7);
    QCOMPARE(form.Panel(7)->color(), kLime);
    // The panel covers the carried view and shows lime.
    QCOMPARE(QColor(board.pixelAt(QPoint(330, 340))), kLime);
    // Two moves again: the first takes the centre off the squares, the second lets the handler see
    // it and put the panel's colour back.
    board.moveTo(QPoint(500, 300) + grip);
    board.moveTo(QPoint(502, 300) + grip);
    QCOMPARE(form.PanelSel(), 0);
    QCOMPARE(form.Panel(7)->color(), kBoard);
    board.release(QPoint(502, 300) + grip);
}

void TestDragging::clickOnAPlacedViewKeepsItPlaced() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    drag(board, 8, {{150, 360}, {146, 362}});
    QVERIFY(form.Vista(8)->Accepted());
    // A click is a press and a release without a move between them, so the view is let go where it
    // already lies and must stay accepted.
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, corner(8) + QPoint(30, 30));
    QVERIFY(form.Vista(8)->Accepted());
    QCOMPARE(form.Vista(8)->pos(), corner(8));
}

void TestDragging::hoverOverAPlacedViewSelectsItsPanelAndStopsGlides() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    drag(board, 4, {{210, 140}, {212, 141}});
    // Hovering over bare board sets the views that are not placed gliding. Without this the zeros
    // checked at the end would hold even if hovering stopped nothing.
    board.hover(QPoint(20, 60));
    for (int i = 1; i <= 12; ++i) {
        if (i != 4)
            QCOMPARE(int(form.Vista(i)->Interval()), 10);
    }
    board.hover(corner(4) + QPoint(30, 30));
    QCOMPARE(form.PanelSel(), 4);
    QCOMPARE(form.Panel(4)->color(), kLime);
    QVERIFY(!form.Panel(4)->isVisible());
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(int(form.Vista(i)->Interval()), 0);
}

void TestDragging::bareBoardRestartsGlidesButLabelsAndBevelsDoNot() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    drag(board, 1, {{110, 40}, {108, 38}});
    // Brings the intervals back to 0 after the drag, so that a glide started by the label or the
    // bevel would show.
    board.freezeTiles();
    // Label "Total aciertos:", then the bevel under a panel clicked away.
    board.hover(QPoint(450, 12));
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, QPoint(150, 290));
    QVERIFY(!form.Panel(6)->isVisible());
    board.hover(QPoint(152, 292));
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(int(form.Vista(i)->Interval()), 0);
    // Bare board starts the glides again, except for view 1, which is placed.
    board.hover(QPoint(420, 520));
    QCOMPARE(int(form.Vista(1)->Interval()), 0);
    for (int i = 2; i <= 12; ++i)
        QCOMPARE(int(form.Vista(i)->Interval()), 10);
}

void TestDragging::clickHidesAPanelAndTheBoardTimerShowsItAgain() {
    BoardFixture board;
    TForm1& form = board.form();
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, corner(10) + QPoint(50, 50));
    QVERIFY(!form.Panel(10)->isVisible());
    // Colour and frame are set by hand to give the tick something to put right.
    form.Panel(10)->setColor(kLime);
    form.RedFrame(10)->show();
    QVERIFY(form.Timer1()->isActive());
    QCOMPARE(form.Timer1()->interval(), 2000);
    // The slot is called directly, which spares the test the two-second wait.
    form.Timer1Timer(form.Timer1());
    QVERIFY(form.Panel(10)->isVisible());
    QVERIFY(!form.Timer1()->isActive());
    QCOMPARE(form.Panel(10)->color(), kBoard);
    QVERIFY(!form.RedFrame(10)->isVisible());
    // Once the deal is corrected, a tick leaves the panels hidden.
    click(board, "Correct");
    form.Timer1Timer(form.Timer1());
    QVERIFY(!form.Panel(10)->isVisible());
}

void TestDragging::correctionGrades_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<QList<int>>("framed");
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("all twelve right") << 12 << 0 << all << 100 << QList<int>{};
    QTest::newRow("1 of 12") << 12 << 0 << QList<int>{1} << 8
                             << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("6 of 12") << 12 << 0 << QList<int>{1, 2, 3, 4, 5, 6} << 50
                             << QList<int>{7, 8, 9, 10, 11, 12};
    QTest::newRow("11 of 12") << 12 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 92
                              << QList<int>{12};
    QTest::newRow("3 of 24") << 24 << 0 << QList<int>{4, 5, 6} << 12
                             << QList<int>{1, 2, 3, 7, 8, 9, 10, 11, 12};
    // The 6 brought from before and 3 right now make 9 of 24, which is 37.5.
    QTest::newRow("9 of 24") << 24 << 6 << QList<int>{1, 2, 3} << 38
                             << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("13 of 24") << 24 << 1 << all << 54 << QList<int>{};
}

void TestDragging::correctionGrades() {
    QFETCH(int, total);
    QFETCH(int, before);
    QFETCH(QList<int>, right);
    QFETCH(int, gauge);
    QFETCH(QList<int>, framed);
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    form.model().TotalVistas = total;
    form.model().Aciertos = before;
    // Views off their panels: one pixel off, and two swapped, all count as wrong.
    for (int i = 1; i <= 12; ++i)
        board.place(i, corner(i) + QPoint(1, 0));
    // The swap is made just in the rows where neither 7 nor 8 is meant to be right.
    if (!right.contains(7) && !right.contains(8)) {
        board.place(7, corner(8));
        board.place(8, corner(7));
    }
    // Must come after the misplacing above, since it overrides it for the views that should score.
    for (int i : right)
        board.place(i, corner(i));
    click(board, "Correct");
    for (int k = 1; k <= 12; ++k) {
        QCOMPARE(form.RedFrame(k)->isVisible(), framed.contains(k));
        QVERIFY(!form.Panel(k)->isVisible());
        QCOMPARE(QPoint(form.Vista(k)->DestinyX(), form.Vista(k)->DestinyY()), corner(k));
        QCOMPARE(int(form.Vista(k)->Interval()), 100);
        // The correction takes the move handler off every view.
        QVERIFY(!form.Vista(k)->OnMouseMove);
    }
    QVERIFY(form.model().Corregido);
    QCOMPARE(form.model().Aciertos, before + int(right.size()));
    QCOMPARE(form.findChild<QLabel*>("Contador")->text(), QString::number(before + right.size()));
    QCOMPARE(form.findChild<Gauge*>("Gauge1")->progress(), gauge);
    // QRect::right() is one less than the true edge, hence the + 1. The edge must stay at 548
    // whether the score has one digit or two, so the label grows to the left.
    QCOMPARE(form.findChild<QLabel*>("Contador")->geometry().right() + 1, 548);
}

void TestDragging::correctionOfTheBuiltInDealScoresNothing() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    // TotalVistas is left as the built-in deal has it. Frames are still drawn by what is right or
    // wrong, but no score is added.
    board.place(3, corner(3));
    click(board, "Correct");
    QVERIFY(form.model().Corregido);
    QVERIFY(!form.RedFrame(3)->isVisible());
    QVERIFY(form.RedFrame(4)->isVisible());
    QCOMPARE(form.model().Aciertos, 0);
    // The expected text is the letter o, not the digit zero.
    QCOMPARE(form.findChild<QLabel*>("Contador")->text(), QStringLiteral("o"));
    QCOMPARE(form.findChild<Gauge*>("Gauge1")->progress(), 0);
    // The solution glides in.
    QVERIFY(board.glide(12));
    QCOMPARE(form.Vista(12)->pos(), corner(12));
}

void TestDragging::secondCorrectionChangesNothing() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    form.model().TotalVistas = 12;
    board.place(5, corner(5));
    click(board, "Correct");
    QCOMPARE(form.model().Aciertos, 1);
    // Stops the glides that the correction started, so the views stay where they are placed next.
    board.freezeTiles();
    // With all twelve right, a second grading would raise the score above 1.
    for (int i = 1; i <= 12; ++i)
        board.place(i, corner(i));
    // The first correction showed this frame; hiding it reveals whether the second click touches
    // the frames.
    form.RedFrame(1)->hide();
    click(board, "Correct");
    QCOMPARE(form.model().Aciertos, 1);
    QVERIFY(!form.RedFrame(1)->isVisible());
    QCOMPARE(form.findChild<Gauge*>("Gauge1")->progress(), 8);
}

void TestDragging::afterCorrectionMovesChangeNothingAndDraggedViewsGoBack() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    drag(board, 2, {{10, 140}, {12, 141}}); // placed on square 2: PanelSel stays 2
    click(board, "Correct");
    board.freezeTiles();
    // Gives back the 100 ms that freezing took away, so that a hover or drag that changed it would
    // be noticed.
    for (int i = 1; i <= 12; ++i)
        form.Vista(i)->setInterval(100);
    board.place(11, QPoint(600, 400));
    // Hovering and carrying change no selection and stop no glide; frames stay.
    board.hover(QPoint(650, 450));
    QCOMPARE(form.PanelSel(), 2);
    QVERIFY(form.RedFrame(1)->isVisible());
    // The drop puts the centre at (70, 200), inside square 2, though view 11 belongs on square 11.
    drag(board, 11, {{300, 300}, {20, 150}});
    // The release still tests square 2: the view snaps there, then its saved 100 ms resumes.
    QCOMPARE(form.Vista(11)->pos(), corner(2));
    QCOMPARE(int(form.Vista(11)->Interval()), 100);
    QCOMPARE(QPoint(form.Vista(11)->DestinyX(), form.Vista(11)->DestinyY()), corner(11));
    QVERIFY(board.glide(11));
}

void TestDragging::gaugeHoldsValuesAtItsBounds() {
    Gauge gauge;
    // Values outside 0 to 100 are cut to the nearer bound, and the text shows the cut value.
    gauge.setProgress(150);
    QCOMPARE(gauge.progress(), 100);
    QCOMPARE(gauge.text(), QStringLiteral("100%"));
    gauge.setProgress(-4);
    QCOMPARE(gauge.progress(), 0);
}

void TestDragging::undo_data() {
    QTest::addColumn<bool>("corrected");
    QTest::newRow("before correction") << false;
    QTest::newRow("after correction") << true;
}

void TestDragging::undo() {
    QFETCH(bool, corrected);
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    drag(board, 7, {{250, 260}, {251, 261}});
    QVERIFY(form.Vista(7)->Accepted());
    // The correction has to come before the undo, which picks its destinations by whether the deal
    // is corrected.
    if (corrected)
        click(board, "Correct");
    click(board, "BitBtn2");
    for (int i = 1; i <= 12; ++i) {
        TAnimatedZovoZad* tile = form.Vista(i);
        // Undo sets 10 in both rows, replacing the 100 that a correction leaves.
        QCOMPARE(int(tile->Interval()), 10);
        QVERIFY(!tile->Accepted());
        QVERIFY(form.Panel(i)->isVisible());
        const BoardPoint home = form.model().homeSlot(i);
        // Before a correction, undo sends the views to their home slots; afterwards it sends them
        // to their right squares.
        const QPoint destination = corrected ? corner(i) : QPoint(home.x, home.y);
        QCOMPARE(QPoint(tile->DestinyX(), tile->DestinyY()), destination);
        // Undo leaves the frames of a corrected board alone. View 7 was the one placed right, so
        // square 7 has none.
        QCOMPARE(form.RedFrame(i)->isVisible(), corrected && i != 7);
    }
    QCOMPARE(form.model().Corregido, corrected);
}

QTEST_MAIN(TestDragging)
#include "tst_dragging.moc"
