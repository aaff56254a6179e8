/*
 * Drives the editor window through EditorFixture, with keys, drags, tabs and menu actions, then
 * reads the model, the history and the widgets to see what came of it. ObjectTools and PartCheck
 * are also called directly, on small models that modelOf builds from letters. The window tests
 * share the fixture f_, started before and stopped after each test function and data row, so
 * layers, tabs and undo steps count from a fresh window. Widgets are found by object name, so a
 * renamed one breaks these tests.
 */
#include "EditorFixture.h"

#include "editor/LayerGrid.h"
#include "editor/ObjectTools.h"
#include "editor/ObjectView.h"
#include "editor/PartCheck.h"
#include "editor/SheetPreview.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>

using Cell = SolidModel::Cell;

namespace {

// One object from rows of letters, layer by layer, as the text format writes them; row 0 is
// the back.
EditorModel modelOf(const QList<QStringList>& layers, int object = 0) {
    // Places are {object, layer, row, column}, counted from 0. Rows may be short or missing, since
    // what is not named stays as in a new model; a dot or an unknown letter sets Empty.
    EditorModel model;
    const auto kindOf = [](QChar c) {
        switch (c.toLatin1()) {
        case 'X':
            return Cell::Cube;
        case '>':
            return Cell::WedgeDownRight;
        case '<':
            return Cell::WedgeDownLeft;
        case 'v':
            return Cell::WedgeDownFront;
        case '^':
            return Cell::WedgeDownBack;
        default:
            return Cell::Empty;
        }
    };
    for (int layer = 0; layer < int(layers.size()); ++layer)
        for (int row = 0; row < int(layers[layer].size()); ++row)
            for (int column = 0; column < int(layers[layer][row].size()); ++column)
                model.setCell({object, layer, row, column}, kindOf(layers[layer][row][column]));
    return model;
}

} // namespace

// The teacher's tools on whole objects and layers, the history, and what the window shows.
class TestEditorTools : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths to separate directories, so a run leaves the user's own files
    // there alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void toolsChangeTheObject_data();
    void toolsChangeTheObject();
    void eachToolIsOneUndoStep_data();
    void eachToolIsOneUndoStep();
    void undoShowsWhatItChanged();
    void eachTabKeepsItsLayer();
    void undoWhereverTheFocusIs_data();
    void undoWhereverTheFocusIs();
    void fastDragPaintsThePath();
    void looseParts_data();
    void looseParts();
    void twinsAreOutlinedAndNamed();
    void viewTurnsAndComesHome();
    void guideOpens();

private:
    EditorFixture f_;
};

void TestEditorTools::toolsChangeTheObject_data() {
    QTest::addColumn<EditorModel>("after");
    QTest::addColumn<EditorModel>("expected");
    // This shape has no symmetry, so a wrong axis or a wedge left unturned shows in the
    // comparison.
    const EditorModel step = modelOf({{"X>", "v."}, {"^"}});
    // Column c goes to 7 - c: '>' moves from 1 to 6 and becomes '<', while 'v' and '^' move but
    // keep their letters.
    QTest::newRow("mirror left-right")
        << ObjectTools::mirrored(step, 0, ObjectTools::Axis::LeftRight)
        << modelOf({{"......<X", ".......v"}, {".......^"}});
    // Row r goes to 7 - r: 'v' on row 1 lands on row 6 as '^', and '>' keeps its letter.
    QTest::newRow("mirror front-back")
        << ObjectTools::mirrored(step, 0, ObjectTools::Axis::FrontBack)
        << modelOf({{"", "", "", "", "", "", "^.", "X>"}, {"", "", "", "", "", "", "", "v"}});
    // The right side comes to the front, as SolidModel::quarterTurn turns it.
    QTest::newRow("quarter turn") << ObjectTools::turned(step, 0)
                                  << modelOf({{"......<X", ".......v"}, {".......>"}});
    // The offsets are columns, rows and layers, in that order: 1, 0, 1 takes the cube from layer
    // 0, column 0 to layer 1, column 1.
    QTest::newRow("shift right and up")
        << ObjectTools::shifted(step, 0, 1, 0, 1) << modelOf({{}, {".X>", ".v."}, {".^"}});
    // The three cells in column 0 drop out rather than wrap round to column 7; only '>' is left,
    // now in column 0.
    QTest::newRow("shift off the grid loses the cells")
        << ObjectTools::shifted(step, 0, -1, 0, 0) << modelOf({{">", "."}, {""}});
    QTest::newRow("copy to the other object") << ObjectTools::copied(step, 0, 1) << [&] {
        EditorModel both = step;
        for (int z = 0; z < EditorModel::Size; ++z)
            for (int r = 0; r < EditorModel::Size; ++r)
                for (int c = 0; c < EditorModel::Size; ++c)
                    both.setCell({1, z, r, c}, step.cell({0, z, r, c}));
        return both;
    }();
    QTest::newRow("clear a layer") << ObjectTools::clearedLayer(step, 0, 0) << modelOf({{}, {"^"}});
    QTest::newRow("clear the object") << ObjectTools::clearedObject(step, 0) << EditorModel();
}

void TestEditorTools::toolsChangeTheObject() {
    QFETCH(EditorModel, after);
    QFETCH(EditorModel, expected);
    QCOMPARE(after, expected);
}

void TestEditorTools::eachToolIsOneUndoStep_data() {
    QTest::addColumn<QString>("tool");
    for (const char* tool :
         {"copyObject", "clearObject", "clearLayer", "mirrorLeftRight", "mirrorFrontBack", "turn",
          "shiftLeft", "shiftRight", "shiftBack", "shiftFront", "shiftUp", "newModel"})
        QTest::newRow(tool) << QString::fromLatin1(tool);
}

void TestEditorTools::eachToolIsOneUndoStep() {
    QFETCH(QString, tool);
    // An L of three cells, which a mirror, a turn or a shift cannot map onto itself. A tool that
    // left the model equal would fail the first check below.
    f_.drag({{2, 2}, {3, 2}, {3, 3}});
    const EditorModel painted = f_.window()->model();
    // Counted after the drag, so the difference is the tool's own. newModel keeps to this too: it
    // adds a step instead of emptying the history.
    const int steps = f_.window()->history().count();
    f_.action(tool.toLatin1().constData())->trigger();
    QVERIFY(f_.window()->model() != painted);
    QCOMPARE(f_.window()->history().count(), steps + 1);
    f_.keySequence(QKeySequence::Undo);
    QCOMPARE(f_.window()->model(), painted);
}

void TestEditorTools::undoShowsWhatItChanged() {
    f_.keys({Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Space}); // layer 3 of the first object
    f_.chooseTab(1);
    auto* tabs = f_.window()->findChild<QTabBar*>(QStringLiteral("objects"));
    QCOMPARE(tabs->currentIndex(), 1);
    // Neither the paging nor the tab change is a step of its own: this single undo has to empty
    // the model and bring back the tab and layer of the painted cell.
    f_.keySequence(QKeySequence::Undo);
    QCOMPARE(tabs->currentIndex(), 0);
    // The grid counts layers from 0 and the spin box from 1, so two PageUps give 2 here.
    QCOMPARE(f_.grid()->layer(), 2);
    QCOMPARE(f_.window()->model(), EditorModel());
}

void TestEditorTools::eachTabKeepsItsLayer() {
    auto* layer = f_.window()->findChild<QSpinBox*>(QStringLiteral("layer"));
    f_.keys({Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp});
    f_.chooseTab(1);
    QCOMPARE(layer->value(), 1);
    QCOMPARE(f_.grid()->object(), 1);
    f_.keys({Qt::Key_PageUp});
    f_.chooseTab(0);
    QCOMPARE(layer->value(), 4);
    f_.chooseTab(1);
    QCOMPARE(layer->value(), 2);
}

void TestEditorTools::undoWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("title") << "title";
    QTest::newRow("layer box") << "layer";
}

// The title is typed word by word into the model's history: Ctrl+Z takes the last word back,
// whichever control has the focus, and the layer box does not swallow it.
void TestEditorTools::undoWhereverTheFocusIs() {
    QFETCH(QString, focus);
    auto* title = f_.window()->findChild<QLineEdit*>(QStringLiteral("title"));
    EditorFixture::type(title, QStringLiteral("Rampa doble"));
    // QLineEdit, and the line edit inside a QSpinBox, have an undo of their own on Ctrl+Z. The
    // checks below fail if that takes the key instead of the window's history.
    f_.window()->findChild<QWidget*>(focus)->setFocus();
    f_.keySequence(QKeySequence::Undo);
    QCOMPARE(f_.window()->model().title(0), QStringLiteral("Rampa "));
    QCOMPARE(title->text(), QStringLiteral("Rampa "));
    f_.keySequence(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(title->text(), QStringLiteral("Rampa doble"));
}

void TestEditorTools::fastDragPaintsThePath() {
    // One move from the first cell to the last of the row, and one down the diagonal.
    f_.drag({{0, 0}, {7, 0}, {4, 3}});
    for (int column = 0; column < EditorModel::Size; ++column)
        QCOMPARE(f_.window()->model().cell({0, 0, 0, column}), Cell::Cube);
    // The row already covers the corner (7, 0), so the diagonal adds these three. QPoint holds
    // column and row, hence y before x in the place.
    for (const QPoint& cell : {QPoint(6, 1), QPoint(5, 2), QPoint(4, 3)})
        QCOMPARE(f_.window()->model().cell({0, 0, cell.y(), cell.x()}), Cell::Cube);
    QCOMPARE(f_.window()->history().count(), 1);
}

void TestEditorTools::looseParts_data() {
    QTest::addColumn<EditorModel>("model");
    // One cell stands for each loose part, and floats tells at the same index whether it is off
    // the ground. The main body is not listed: XX.X gives one entry, not two.
    QTest::addColumn<QList<CellPlace>>("cells");
    QTest::addColumn<QList<bool>>("floats");
    QTest::newRow("one piece") << modelOf({{"XX", ".X"}, {".X"}}) << QList<CellPlace>{}
                               << QList<bool>{};
    QTest::newRow("apart on the ground")
        << modelOf({{"XX.X"}}) << QList<CellPlace>{{0, 0, 0, 3}} << QList<bool>{false};
    QTest::newRow("floating") << modelOf({{"XX.."}, {"...."}, {"..X."}})
                              << QList<CellPlace>{{0, 2, 0, 2}} << QList<bool>{true};
    // Layer 0, column 0 and layer 1, column 1 share just an edge. Parts join by faces, so the
    // upper cube is reported.
    QTest::newRow("touching by an edge only")
        << modelOf({{"X."}, {".X"}}) << QList<CellPlace>{{0, 1, 0, 1}} << QList<bool>{true};
}

void TestEditorTools::looseParts() {
    QFETCH(EditorModel, model);
    QFETCH(QList<CellPlace>, cells);
    QFETCH(QList<bool>, floats);
    const auto parts = PartCheck::looseParts(model, 0);
    QCOMPARE(int(parts.size()), int(cells.size()));
    for (int i = 0; i < int(parts.size()); ++i) {
        QCOMPARE(parts[std::size_t(i)].cell, cells[i]);
        QCOMPARE(parts[std::size_t(i)].floats, floats[i]);
    }
}

void TestEditorTools::twinsAreOutlinedAndNamed() {
    // A lone cube shows the same square in all six views of its cross.
    f_.drag({{3, 3}});
    QVERIFY(f_.window()->findChild<SheetPreview*>()->twins().isEmpty()); // one object yet
    f_.chooseTab(1);
    f_.drag({{0, 0}, {1, 0}, {1, 1}});
    QVERIFY(f_.settled());
    const auto twins = f_.window()->findChild<SheetPreview*>()->twins();
    QVERIFY(twins.contains(qMakePair(1, 2)));
    QVERIFY2(f_.messages().contains(QStringLiteral("Las vistas 1 y 2 son idénticas (desde abajo "
                                                   "y desde la derecha del primer objeto)")),
             qPrintable(f_.messages()));
}

void TestEditorTools::viewTurnsAndComesHome() {
    f_.drag({{0, 0}, {1, 0}});
    QVERIFY(f_.settled());
    auto* view = f_.window()->findChild<ObjectView*>(QStringLiteral("view3d"));
    const double yaw = view->yaw();
    // Grabbed once the drawing has settled: the same picture is expected after coming home, so a
    // late redraw would count as a difference.
    const QImage before = view->grab().toImage();
    const QPoint centre = view->rect().center();
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    // As in Qt's own drag events, the move has no button of its own but the left one among those
    // held. 40 pixels to the right take 20 off the yaw, half a unit for each.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(40, 0)),
                     view->mapToGlobal(QPointF(centre + QPoint(40, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QCOMPARE(view->yaw(), yaw - 20);
    QVERIFY(view->grab().toImage() != before);
    f_.action("home3d")->trigger();
    QCOMPARE(view->yaw(), yaw);
    QCOMPARE(view->grab().toImage(), before);
}

// The Help menu holds the guide's entry, on F1 (its opening is tried in tst_guidehelp).
void TestEditorTools::guideOpens() {
    auto* help = f_.window()->findChild<QMenu*>(QStringLiteral("menuHelp"));
    QVERIFY(help);
    QAction* guide = f_.action("openGuide");
    QVERIFY(guide && help->actions().contains(guide));
    QCOMPARE(guide->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

QTEST_MAIN(TestEditorTools)
#include "tst_editortools.moc"
