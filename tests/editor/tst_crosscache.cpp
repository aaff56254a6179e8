#include "editor/ModelText.h"
#include "editor/SheetCheck.h"

#include "sheets/SolidModel.h"

#include <QTest>

using Cell = SolidModel::Cell;

// The editor keeps the views of an object that did not change: every check must still show the
// sheet as made afresh, whichever object changed and whether a change came back.
class TestCrossCache : public QObject {
    Q_OBJECT

private slots:
    void followsEveryChange_data();
    void followsEveryChange();
};

namespace {

EditorModel startModel() {
    EditorModel model;
    for (const CellPlace& p : {CellPlace{0, 0, 0, 0}, CellPlace{0, 0, 0, 1}, CellPlace{0, 1, 0, 0},
                               CellPlace{1, 0, 0, 0}, CellPlace{1, 0, 1, 0}})
        model.setCell(p, Cell::Cube);
    model.setCell({1, 1, 0, 0}, Cell::WedgeDownRight);
    return model;
}

void compareWithFresh(const EditorModel& model) {
    const SheetCheck check = SheetCheck::of(model);
    QVERIFY(check.sheet);
    const auto objects = SolidModel::parseObjects(ModelText::write(model).text);
    const SheetMaker::Sheet fresh =
        SheetMaker::make(objects[0], objects.size() == 1 ? objects[0].quarterTurn() : objects[1]);
    QCOMPARE(check.sheet->strip, fresh.strip);
    QCOMPARE(check.sheet->pictureA, fresh.pictureA);
    QCOMPARE(check.sheet->pictureB, fresh.pictureB);
    QCOMPARE(check.sheet->identicalViews, fresh.identicalViews);
}

} // namespace

void TestCrossCache::followsEveryChange_data() {
    QTest::addColumn<int>("object");
    QTest::addColumn<Cell>("cell");
    QTest::newRow("first object grows") << 0 << Cell::Cube;
    QTest::newRow("first object's wedge") << 0 << Cell::WedgeDownFront;
    QTest::newRow("second object grows") << 1 << Cell::Cube;
    QTest::newRow("second object's wedge") << 1 << Cell::WedgeDownBack;
}

void TestCrossCache::followsEveryChange() {
    QFETCH(int, object);
    QFETCH(Cell, cell);
    EditorModel model = startModel();
    compareWithFresh(model);
    const CellPlace place{object, 0, 1, 1};
    model.setCell(place, cell);
    compareWithFresh(model);
    model.setCell(place, Cell::Empty);
    compareWithFresh(model);
    // Only the first object left: the second cross shows it turned.
    for (const CellPlace& p : {CellPlace{1, 0, 0, 0}, CellPlace{1, 0, 1, 0}, CellPlace{1, 1, 0, 0}})
        model.setCell(p, Cell::Empty);
    compareWithFresh(model);
}

QTEST_MAIN(TestCrossCache)
#include "tst_crosscache.moc"
