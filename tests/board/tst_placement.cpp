#include "board/Outline.h"
#include "board/PlacementController.h"
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/SquareNavigation.h"
#include "platform/BoardPanel.h"
#include "platform/Shape.h"

#include "BoardFixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <map>

namespace {

QPoint corner(int k) {
    const BoardPoint p = BoardModel::posPaneles(k);
    return {p.x, p.y};
}

QPoint centre(int k) {
    return corner(k) + QPoint(50, 50);
}

QString descriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Everything the board's handlers leave behind that a pupil or a screen reader can tell.
struct BoardState {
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

void clickAt(BoardFixture& board, QPoint p) {
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, p);
}

// Picks up view i with a click, once the click's release has had its effects.
bool pickUp(BoardFixture& board, int i) {
    clickAt(board, board.centreOf(i));
    return QTest::qWaitFor(
        [&] { return board.form().placement()->held() == board.form().Vista(i); });
}

void activate(BoardFixture& board) {
    board.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board.form()));
}

void key(int code) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(code));
}

// The arrow keys that take the light from one square to another.
QList<int> arrowsBetween(int from, int to) {
    const std::map<SquareNavigation::Step, int> keys{{SquareNavigation::Step::Left, Qt::Key_Left},
                                                     {SquareNavigation::Step::Right, Qt::Key_Right},
                                                     {SquareNavigation::Step::Up, Qt::Key_Up},
                                                     {SquareNavigation::Step::Down, Qt::Key_Down}};
    std::map<int, std::pair<int, int>> cameFrom{{from, {0, 0}}};
    std::deque<int> queue{from};
    while (!queue.empty() && !cameFrom.count(to)) {
        const int square = queue.front();
        queue.pop_front();
        for (const auto& [step, code] : keys) {
            const int next = SquareNavigation::next(square, step);
            if (cameFrom.emplace(next, std::pair(square, code)).second)
                queue.push_back(next);
        }
    }
    QList<int> path;
    for (int square = to; square != from && cameFrom.count(square); square = cameFrom[square].first)
        path.prepend(cameFrom[square].second);
    return path;
}

// Views in the order Tab reaches them: that of their home slots, row by row.
QList<int> viewsInTabOrder() {
    QList<int> views;
    for (int slot = 1; slot <= BoardModel::ViewCount; ++slot) {
        for (int view = 1; view <= BoardModel::ViewCount; ++view) {
            if (BoardFixture::fixedSlot(view) == slot)
                views << view;
        }
    }
    return views;
}

} // namespace

// Placing views without dragging: by clicks, and by keys alone.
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
    void tabReachesTheViewsAfterTheButtons();
    void keysLightAFreeSquareAndMoveTheLight();
    void wholeSheetByClicksAloneIsCorrected();
    void wholeSheetByKeysAloneIsCorrected();
    void nothingIsPickedUpOnACorrectedBoard();
    void focusRingForKeysNotForClicks();
    void screenReadersReadThePickUpTheLightAndThePlacement();

private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray savedHome_;
};

void TestPlacement::init() {
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
}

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
    QTest::newRow("from one square to another") << 5 << 11 << 5;
}

void TestPlacement::clickPlacesAsADragWould() {
    QFETCH(int, view);
    QFETCH(int, square);
    QFETCH(int, alreadyThere);
    BoardState byDrag;
    {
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
    clickAt(board, centre(square) + QPoint(20, -30));
    QCOMPARE(board.form().placement()->held(), nullptr);
    const BoardState byClicks = stateOf(board.form());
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

void TestPlacement::aClickOnWhatCoversASquarePlacesThere() {
    QFETCH(QString, cover);
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    if (cover == "bevel")
        form.Panel1Click(form.Panel(6));
    if (cover == "view")
        board.drag(3, {corner(6) + QPoint(2, 2), corner(6)});
    QCOMPARE(form.Panel(6)->isVisible(), cover == "panel");
    QVERIFY(pickUp(board, 9));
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
    QTRY_COMPARE(form.placement()->held(), nullptr);
    QCOMPARE(tile->pos(), home);
    QVERIFY(!tile->Accepted());
    QVERIFY(!tile->findChild<Outline*>());
    QCOMPARE(descriptionOf(tile), QStringLiteral("Fuera de los cuadros"));
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QVERIFY(form.Panel(k)->isVisible());
}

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

void TestPlacement::tabReachesTheViewsAfterTheButtons() {
    BoardFixture board;
    TForm1& form = board.form();
    activate(board);
    form.findChild<QPushButton*>("Open")->setFocus();
    QStringList buttons;
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Tab);
        buttons << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(buttons, QStringList({"Correct", "BitBtn1", "BitBtn2", "Op1", "BitBtn3"}));
    for (int view : viewsInTabOrder()) {
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Vista(view));
    }
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Open"));
}

void TestPlacement::keysLightAFreeSquareAndMoveTheLight() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    board.drag(6, {corner(1) + QPoint(1, 1), corner(1)});
    activate(board);
    form.Vista(3)->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(form.placement()->held(), form.Vista(3));
    // Square 1 holds a view: the first free one is lit, as a drag lights a panel.
    QCOMPARE(form.placement()->litSquare(), 2);
    QCOMPARE(form.Panel(2)->color(), QColor(0, 255, 0));
    QCOMPARE(descriptionOf(form.Vista(3)),
             QStringLiteral("Cogida. Cuadro 2 del sistema europeo: Espacio o Intro la deja aquí; "
                            "Escape la devuelve."));
    const QList<QPair<int, int>> steps{{Qt::Key_Right, 3}, {Qt::Key_Up, 1},   {Qt::Key_Up, 1},
                                       {Qt::Key_Down, 3},  {Qt::Key_Down, 6}, {Qt::Key_Right, 7},
                                       {Qt::Key_Down, 9},  {Qt::Key_Left, 8}};
    for (const auto& [arrow, lit] : steps) {
        key(arrow);
        QCOMPARE(form.placement()->litSquare(), lit);
    }
    QCOMPARE(form.Panel(8)->color(), QColor(0, 255, 0));
    QCOMPARE(form.Panel(2)->color(), QColor::fromRgb(BoardModel::ColorTablero));
    key(Qt::Key_Return);
    QCOMPARE(form.Vista(3)->pos(), corner(8));
    QVERIFY(form.Vista(3)->Accepted());
    QCOMPARE(descriptionOf(form.Vista(3)), QStringLiteral("Sobre el cuadro 8"));
    QCOMPARE(QApplication::focusWidget(), form.Vista(3));
    QCOMPARE(form.placement()->litSquare(), 0);
}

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

void TestPlacement::wholeSheetByKeysAloneIsCorrected() {
    BoardFixture board;
    TForm1& form = board.form();
    // The views rest ticking in their slots, as after every deal: no pointer has stopped them.
    board.open(BoardFixture::writePlainSheet(home_->path()));
    activate(board);
    form.findChild<QPushButton*>("BitBtn3")->setFocus();
    // Two views swapped on purpose, so that the correction has something to say.
    const std::map<int, int> target{{2, 4}, {4, 2}};
    for (int view : viewsInTabOrder()) {
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Vista(view));
        key(Qt::Key_Space);
        const int square = target.count(view) ? target.at(view) : view;
        for (int arrow : arrowsBetween(form.placement()->litSquare(), square))
            key(arrow);
        QCOMPARE(form.placement()->litSquare(), square);
        key(Qt::Key_Space);
        QCOMPARE(form.Vista(view)->pos(), corner(square));
        // Stopped there as a drop stops it, not gliding home.
        QCOMPARE(form.Vista(view)->Interval(), 0);
    }
    QTest::keySequence(board.window(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(form.model().Aciertos, 10);
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QCOMPARE(form.RedFrame(k)->isVisible(), k == 2 || k == 4);
}

void TestPlacement::nothingIsPickedUpOnACorrectedBoard() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    board.freezeTiles();
    for (int i = 1; i <= BoardModel::ViewCount; ++i)
        QVERIFY(board.glide(i));
    clickAt(board, centre(5));
    activate(board);
    form.Vista(3)->setFocus();
    key(Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(form.placement()->held(), nullptr);
    QCOMPARE(form.placement()->litSquare(), 0);
}

void TestPlacement::focusRingForKeysNotForClicks() {
    BoardFixture board;
    TForm1& form = board.form();
    activate(board);
    const auto ring = [&form]() -> const Outline* {
        for (const Outline* outline : form.findChildren<Outline*>(Qt::FindDirectChildrenOnly)) {
            if (outline->isVisible() && outline->reach() == 3)
                return outline;
        }
        return nullptr;
    };
    form.findChild<QPushButton*>("BitBtn3")->setFocus();
    key(Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(qobject_cast<TAnimatedZovoZad*>(focused));
    QVERIFY(ring());
    QCOMPARE(ring()->geometry(), focused->geometry().adjusted(-3, -3, 3, 3));
    // The ring follows its view as it glides.
    focused->move(focused->pos() + QPoint(-30, 12));
    QCOMPARE(ring()->geometry(), focused->geometry().adjusted(-3, -3, 3, 3));
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Correct"));
    QVERIFY(!ring());
}

void TestPlacement::screenReadersReadThePickUpTheLightAndThePlacement() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    activate(board);
    TAnimatedZovoZad* tile = form.Vista(10);
    tile->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(descriptionOf(tile), QStringLiteral("Cogida. Cuadro 1 del sistema europeo: Espacio o "
                                                 "Intro la deja aquí; Escape la devuelve."));
    QCOMPARE(descriptionOf(form.Panel(1)), QStringLiteral("Aquí se dejará la vista cogida"));
    key(Qt::Key_Down);
    QVERIFY(descriptionOf(tile).contains(QStringLiteral("Cuadro 3 del sistema europeo")));
    QCOMPARE(descriptionOf(form.Panel(1)), QString());
    QCOMPARE(descriptionOf(form.Panel(3)), QStringLiteral("Aquí se dejará la vista cogida"));
    key(Qt::Key_Space);
    QCOMPARE(descriptionOf(tile), QStringLiteral("Sobre el cuadro 3"));
    QCOMPARE(descriptionOf(form.Panel(3)), QString());
    // Picked up by a click, the view asks for a square.
    QVERIFY(pickUp(board, 4));
    QCOMPARE(descriptionOf(form.Vista(4)),
             QStringLiteral("Cogida: haz clic en un cuadro para dejarla; Escape la devuelve."));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
