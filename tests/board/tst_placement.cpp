/*
 * Checks that a view can be picked up and then placed by a click on a square, with the same
 * outcome as dragging it there. The helpers of BoardProbes pick up, click and find squares, while
 * the form's placement controller tells which view is held. A click elsewhere, Escape or a drag of
 * another view must end the hold and leave the held view where it was. After a correction nothing
 * can be picked up, by mouse or by key.
 */
#include "board/Outline.h"
#include "board/PlacementController.h"
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/BoardPanel.h"
#include "platform/Shape.h"

#include "BoardFixture.h"
#include "BoardProbes.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace BoardProbes;

namespace {

// Everything the board's handlers leave behind that a pupil or a screen reader can tell.
struct BoardState {
    // The lists are filled in order of number, so index k - 1 belongs to view k or panel k in each
    // of them.
    QList<QPoint> positions;
    QList<bool> accepted;
    QList<int> intervals;
    QList<QString> descriptions;
    QList<bool> panelsShown;
    QList<QColor> panelColours;
    int panelSel = 0;
    QPoint centre;

    bool operator==(const BoardState&) const = default;
};

// Copies values out of the form, so the result can be compared after that form has been destroyed.
// Events still pending are not processed here; the caller has to let the board come to rest first.
BoardState stateOf(TForm1& form) {
    BoardState state;
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        state.positions << form.Vista(i)->pos();
        state.accepted << form.Vista(i)->Accepted();
        state.intervals << form.Vista(i)->Interval();
        state.descriptions << descriptionOf(form.Vista(i));
        state.panelsShown << form.Panel(i)->isVisible();
        state.panelColours << form.Panel(i)->color();
    }
    state.panelSel = form.PanelSel();
    state.centre = QPoint(form.PuntoX(), form.PuntoY());
    return state;
}

} // namespace

// Placing views by clicks: as a drop would, and a whole sheet so.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickPlacesAsADragWould_data();
    void clickPlacesAsADragWould();
    void aClickOnWhatCoversASquarePlacesThere_data();
    void aClickOnWhatCoversASquarePlacesThere();
    void putBack_data();
    void putBack();
    void aDragWhileAViewIsHeldPutsItBack();
    void wholeSheetByClicksAloneIsCorrected();
    void nothingIsPickedUpOnACorrectedBoard();

private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray savedHome_;
};

// HOME is changed before a test builds its form, so files the program keeps in the home folder
// come from an empty one and the user's own stay untouched. This happens again for each data row.
void TestPlacement::init() {
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
}

// Puts HOME back after each row, also when a check in the test failed, as QTest still calls
// cleanup() then.
void TestPlacement::cleanup() {
    qputenv("HOME", savedHome_);
}

void TestPlacement::clickPlacesAsADragWould_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("alreadyThere"); // a view lying on the square first, 0 for none
    QTest::newRow("its own square") << 4 << 4 << 0;
    QTest::newRow("another cross") << 2 << 9 << 0;
    QTest::newRow("onto another view") << 7 << 7 << 12;
    // View 5 is first dragged to square 5 and then goes on to 11, so the square it leaves is
    // compared as well.
    QTest::newRow("from one square to another") << 5 << 11 << 5;
}

// Does the same move on two boards, first by dragging and then by clicks, and compares what is
// left. Positions of all twelve views are compared, so both boards must start from the same deal.
void TestPlacement::clickPlacesAsADragWould() {
    QFETCH(int, view);
    QFETCH(int, square);
    QFETCH(int, alreadyThere);
    BoardState byDrag;
    {
        // The inner block destroys this board before the second is built, so two forms do not
        // exist at once; byDrag lives on outside it.
        BoardFixture board;
        board.freezeTiles();
        if (alreadyThere)
            board.drag(alreadyThere, {corner(alreadyThere) + QPoint(3, 2), corner(alreadyThere)});
        board.drag(view, {corner(square) + QPoint(1, 1), corner(square)});
        byDrag = stateOf(board.form());
    }
    BoardFixture board;
    board.freezeTiles();
    if (alreadyThere)
        board.drag(alreadyThere, {corner(alreadyThere) + QPoint(3, 2), corner(alreadyThere)});
    QVERIFY(pickUp(board, view));
    // Clicked 20 pixels right of the centre and 30 above it, while the drag ended on the corner
    // itself. Equal positions therefore show that the view snaps to the square and does not follow
    // the pointer.
    clickAt(board, centre(square) + QPoint(20, -30));
    QCOMPARE(board.form().placement()->held(), nullptr);
    const BoardState byClicks = stateOf(board.form());
    // Compared one by one, so a failure names the property that differs.
    QCOMPARE(byClicks.positions, byDrag.positions);
    QCOMPARE(byClicks.accepted, byDrag.accepted);
    QCOMPARE(byClicks.intervals, byDrag.intervals);
    QCOMPARE(byClicks.descriptions, byDrag.descriptions);
    QCOMPARE(byClicks.panelsShown, byDrag.panelsShown);
    QCOMPARE(byClicks.panelColours, byDrag.panelColours);
    QCOMPARE(byClicks.panelSel, byDrag.panelSel);
    QCOMPARE(byClicks.centre, byDrag.centre);
    QVERIFY(board.form().Vista(view)->Accepted());
}

void TestPlacement::aClickOnWhatCoversASquarePlacesThere_data() {
    QTest::addColumn<QString>("cover");
    QTest::newRow("its panel") << "panel";
    QTest::newRow("its bare frame, the panel clicked away") << "bevel";
    QTest::newRow("a view lying there") << "view";
}

// Depending on the row, the click meets a different widget: the panel, the frame left when the
// panel is hidden, or view 3 lying on the square. Each has to lead to square 6.
void TestPlacement::aClickOnWhatCoversASquarePlacesThere() {
    QFETCH(QString, cover);
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    if (cover == "bevel")
        form.Panel1Click(form.Panel(6));
    if (cover == "view")
        board.drag(3, {corner(6) + QPoint(2, 2), corner(6)});
    // Confirms the setup: clicking the panel away and dropping a view there both hide it, so it
    // shows in the "panel" row alone.
    QCOMPARE(form.Panel(6)->isVisible(), cover == "panel");
    QVERIFY(pickUp(board, 9));
    // Even 40 pixels left of and below the centre, view 9 must land exactly on the corner of
    // square 6.
    clickAt(board, centre(6) + QPoint(-40, 40));
    QCOMPARE(form.Vista(9)->pos(), corner(6));
    QVERIFY(form.Vista(9)->Accepted());
    // Placed, as a drop there hides the panel; a click on it without a view would have done so
    // too, and a click on a hidden panel's frame would have done nothing.
    QVERIFY(!form.Panel(6)->isVisible());
    QCOMPARE(form.placement()->held(), nullptr);
}

void TestPlacement::putBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a click on the bare board") << "board";
    QTest::newRow("a click on the picture beside a cross") << "picture";
    QTest::newRow("a click on the view held") << "itself";
    QTest::newRow("Escape") << "escape";
}

void TestPlacement::putBack() {
    QFETCH(QString, how);
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    TAnimatedZovoZad* tile = form.Vista(8);
    const QPoint home = tile->pos();
    QVERIFY(pickUp(board, 8));
    QVERIFY(descriptionOf(tile).startsWith(QStringLiteral("Cogida")));
    // The mark is an Outline that is a child of the held tile, so it moves and goes with it.
    const Outline* mark = tile->findChild<Outline*>();
    QVERIFY(mark && mark->isVisible());
    if (how == "board")
        clickAt(board, QPoint(430, 300));
    else if (how == "picture")
        clickAt(board, QPoint(300, 80));
    else if (how == "itself")
        clickAt(board, board.centreOf(8));
    else
        QTest::keyClick(board.window(), Qt::Key_Escape);
    // Polls while events are processed, as the hold may end a little after the click or key press.
    QTRY_COMPARE(form.placement()->held(), nullptr);
    QCOMPARE(tile->pos(), home);
    QVERIFY(!tile->Accepted());
    // findChild() also finds hidden children, so the outline must be gone and not just invisible.
    // From here on mark must not be used.
    QVERIFY(!tile->findChild<Outline*>());
    QCOMPARE(descriptionOf(tile), QStringLiteral("Fuera de los cuadros"));
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QVERIFY(form.Panel(k)->isVisible());
}

// The two ways of moving a view must not mix: starting to drag view 5 ends the hold on view 2,
// which stays unplaced, and the drag itself still counts.
void TestPlacement::aDragWhileAViewIsHeldPutsItBack() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    QVERIFY(pickUp(board, 2));
    board.drag(5, {corner(5) + QPoint(4, 4), corner(5)});
    QCOMPARE(form.placement()->held(), nullptr);
    QVERIFY(form.Vista(5)->Accepted());
    QVERIFY(!form.Vista(2)->Accepted());
    // The release of the drag is no click: nothing is picked up after it either.
    QCoreApplication::processEvents();
    QCOMPARE(form.placement()->held(), nullptr);
}

// View n goes to square n, so the correction finds 12 hits and shows no red frame. The views are
// brought to rest after the opening, because it deals them into new slots.
void TestPlacement::wholeSheetByClicksAloneIsCorrected() {
    BoardFixture board;
    TForm1& form = board.form();
    board.open(BoardFixture::writePlainSheet(home_->path()));
    board.freezeTiles();
    for (int view = 1; view <= BoardModel::ViewCount; ++view) {
        QVERIFY(pickUp(board, view));
        clickAt(board, centre(view));
    }
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    QCOMPARE(form.model().Aciertos, 12);
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QVERIFY(!form.RedFrame(k)->isVisible());
}

// Tries both ways of picking up: a click at the centre of square 5 and the space bar on view 3.
// The window must be active before the key is sent, or the key would not reach the focused view
// and the check would prove nothing.
void TestPlacement::nothingIsPickedUpOnACorrectedBoard() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    board.freezeTiles();
    for (int i = 1; i <= BoardModel::ViewCount; ++i)
        QVERIFY(board.glide(i));
    clickAt(board, centre(5));
    QVERIFY(activate(board));
    form.Vista(3)->setFocus();
    key(Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(form.placement()->held(), nullptr);
    // 0 means that no square is lit, since squares are numbered from 1.
    QCOMPARE(form.placement()->litSquare(), 0);
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
