/*
 * Plays the placing of views by keyboard: Tab reaches a view, Space picks it up and lights the
 * first free square, the arrows move the light, and Space or Enter lays the view there. After the
 * keys, the tests compare the held view and lit square of placement() with tile positions, panel
 * colours and accessible descriptions. Arrow paths and Tab order are worked out from
 * SquareNavigation and fixedSlot() rather than written down. The window is activated before the
 * first key, since focus depends on it.
 */
#include "board/Outline.h"
#include "board/PlacementController.h"
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/SquareNavigation.h"
#include "platform/BoardPanel.h"
#include "platform/Shape.h"

#include "BoardFixture.h"
#include "BoardProbes.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <map>

using namespace BoardProbes;

namespace {

// The arrow keys that take the light from one square to another.
QList<int> arrowsBetween(int from, int to) {
    const std::map<SquareNavigation::Step, int> keys{{SquareNavigation::Step::Left, Qt::Key_Left},
                                                     {SquareNavigation::Step::Right, Qt::Key_Right},
                                                     {SquareNavigation::Step::Up, Qt::Key_Up},
                                                     {SquareNavigation::Step::Down, Qt::Key_Down}};
    // For each square reached, the square before it and the key that led on. It doubles as the
    // list of squares already seen; the start has a dummy entry so that it is not entered again.
    std::map<int, std::pair<int, int>> cameFrom{{from, {0, 0}}};
    std::deque<int> queue{from};
    // Breadth first, so the first way found to the goal is a shortest one; the search also ends
    // when no new square is left.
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
    // Walks back from the goal and puts each key in front: if Down leads from 1 to 3 and from 3 to
    // 6, the path from 1 to 6 is Down, Down. Equal squares or a goal out of reach give an empty
    // path.
    for (int square = to; square != from && cameFrom.count(square); square = cameFrom[square].first)
        path.prepend(cameFrom[square].second);
    return path;
}

// Views in the order Tab reaches them: that of their home slots, row by row.
QList<int> viewsInTabOrder() {
    QList<int> views;
    for (int slot = 1; slot <= BoardModel::ViewCount; ++slot) {
        for (int view = 1; view <= BoardModel::ViewCount; ++view) {
            // fixedSlot() leads from view to slot and the reverse is needed here, so the views are
            // searched for each slot.
            if (BoardFixture::fixedSlot(view) == slot)
                views << view;
        }
    }
    return views;
}

} // namespace

// Placing views by keys alone: Tab, Space or Enter, the arrows, and what is shown and told.
class TestKeyPlacement : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabReachesTheViewsAfterTheButtons();
    void keysLightAFreeSquareAndMoveTheLight();
    void wholeSheetByKeysAloneIsCorrected();
    void focusRingForKeysNotForClicks();
    void screenReadersReadThePickUpTheLightAndThePlacement();

private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray savedHome_;
};

void TestKeyPlacement::init() {
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
}

void TestKeyPlacement::cleanup() {
    qputenv("HOME", savedHome_);
}

void TestKeyPlacement::tabReachesTheViewsAfterTheButtons() {
    BoardFixture board;
    TForm1& form = board.form();
    QVERIFY(activate(board));
    // Starting on Open, five Tabs visit the other buttons, twelve the views, and the eighteenth
    // comes back to Open, so the chain has no further stop.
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

void TestKeyPlacement::keysLightAFreeSquareAndMoveTheLight() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    // Takes square 1, so that the first free square is not simply the first.
    board.drag(6, {corner(1) + QPoint(1, 1), corner(1)});
    QVERIFY(activate(board));
    form.Vista(3)->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(form.placement()->held(), form.Vista(3));
    // Square 1 holds a view: the first free one is lit, as a drag lights a panel.
    QCOMPARE(form.placement()->litSquare(), 2);
    QCOMPARE(form.Panel(2)->color(), QColor(0, 255, 0));
    QCOMPARE(descriptionOf(form.Vista(3)),
             QStringLiteral("Cogida. Cuadro 2 del sistema europeo: Espacio o Intro la deja aquí; "
                            "Escape la devuelve."));
    // An arrow and the square lit after it. The second Up stays on 1, which has nothing above it;
    // square 1 is lit although a view lies there, since the light passes over taken squares too.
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

void TestKeyPlacement::wholeSheetByKeysAloneIsCorrected() {
    BoardFixture board;
    TForm1& form = board.form();
    // The views rest ticking in their slots, as after every deal: no pointer has stopped them.
    board.open(BoardFixture::writePlainSheet(home_->path()));
    QVERIFY(activate(board));
    // The last button before the views, so the first Tab in the loop lands on the first view.
    form.findChild<QPushButton*>("BitBtn3")->setFocus();
    // Two views swapped on purpose, so that the correction has something to say.
    const std::map<int, int> target{{2, 4}, {4, 2}};
    for (int view : viewsInTabOrder()) {
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Vista(view));
        key(Qt::Key_Space);
        const int square = target.count(view) ? target.at(view) : view;
        // The path is worked out once, from the square lit at pick-up, and that one changes as the
        // board fills.
        for (int arrow : arrowsBetween(form.placement()->litSquare(), square))
            key(arrow);
        QCOMPARE(form.placement()->litSquare(), square);
        key(Qt::Key_Space);
        QCOMPARE(form.Vista(view)->pos(), corner(square));
        // Stopped there as a drop stops it, not gliding home.
        QCOMPARE(form.Vista(view)->Interval(), 0);
    }
    QTest::keySequence(board.window(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // Twelve views less the two swapped; frames must show on squares 2 and 4 and nowhere else.
    QCOMPARE(form.model().Aciertos, 10);
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QCOMPARE(form.RedFrame(k)->isVisible(), k == 2 || k == 4);
}

void TestKeyPlacement::focusRingForKeysNotForClicks() {
    BoardFixture board;
    TForm1& form = board.form();
    QVERIFY(activate(board));
    const auto ring = [&form]() -> const Outline* {
        // The form may have other outlines, so the focus ring is told by being visible and
        // reaching 3 pixels; null means that none is shown.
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
    // Compared without running the event loop, so the ring has to move together with the view; at
    // 3 pixels a side it is 6 wider and 6 higher.
    QCOMPARE(ring()->geometry(), focused->geometry().adjusted(-3, -3, 3, 3));
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Correct"));
    QVERIFY(!ring());
}

void TestKeyPlacement::screenReadersReadThePickUpTheLightAndThePlacement() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    QVERIFY(activate(board));
    TAnimatedZovoZad* tile = form.Vista(10);
    tile->setFocus();
    key(Qt::Key_Space);
    QCOMPARE(descriptionOf(tile), QStringLiteral("Cogida. Cuadro 1 del sistema europeo: Espacio o "
                                                 "Intro la deja aquí; Escape la devuelve."));
    QCOMPARE(descriptionOf(form.Panel(1)), QStringLiteral("Aquí se dejará la vista cogida"));
    key(Qt::Key_Down);
    QVERIFY(descriptionOf(tile).contains(QStringLiteral("Cuadro 3 del sistema europeo")));
    // The description moves with the light: the panel left behind goes back to empty, or a reader
    // would hear of two squares.
    QCOMPARE(descriptionOf(form.Panel(1)), QString());
    QCOMPARE(descriptionOf(form.Panel(3)), QStringLiteral("Aquí se dejará la vista cogida"));
    key(Qt::Key_Space);
    QCOMPARE(descriptionOf(tile), QStringLiteral("Sobre el cuadro 3"));
    QCOMPARE(descriptionOf(form.Panel(3)), QString());
    // Picked up by a click, the view asks for a square.
    QVERIFY(pickUp(board, 4));
    // This text names no square, unlike the one after Space: the next click chooses it.
    QCOMPARE(descriptionOf(form.Vista(4)),
             QStringLiteral("Cogida: haz clic en un cuadro para dejarla; Escape la devuelve."));
}

QTEST_MAIN(TestKeyPlacement)
#include "tst_keyplacement.moc"
