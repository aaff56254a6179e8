/*
 * Checks the text form of an editor model both ways: what ModelText writes, that reading it back
 * gives the same model, and what is kept when the text has a fault. The round trip also goes
 * through SolidModel's own parser, so the editor's text and the sheets' reader have to agree.
 * Lines and columns of the text count from 1, places in the model from 0.
 */
#include "editor/ModelText.h"

#include "sheets/SolidModel.h"

#include <QTest>

using Cell = SolidModel::Cell;

class TestModelText : public QObject {
    Q_OBJECT

private slots:
    void writesTheBoxOfEachObject();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void keepsWhatComesBeforeAFault_data();
    void keepsWhatComesBeforeAFault();
};

void TestModelText::writesTheBoxOfEachObject() {
    EditorModel model;
    model.setTitle(0, QStringLiteral("Escalón"));
    // The box of these three cubes is layers 2 to 3, rows 3 to 4 and columns 4 to 5, so each layer
    // is written as two rows of two, with dots for the empty cells.
    for (const CellPlace& p : {CellPlace{0, 2, 3, 4}, CellPlace{0, 2, 3, 5}, CellPlace{0, 3, 4, 5}})
        model.setCell(p, Cell::Cube);
    model.setCell({1, 0, 7, 7}, Cell::WedgeDownBack);
    const ModelText::Written written = ModelText::write(model);
    QCOMPARE(written.text, QStringLiteral("título: Escalón\n"
                                          "capa 3\nXX\n..\n"
                                          "capa 4\n..\n.X\n"
                                          "segundo objeto\n"
                                          "capa 1\n^\n"));
    // A fault at a row's cell points back at the editor's cell.
    QCOMPARE(written.placeOf(7, 2), (CellPlace{0, 3, 4, 5}));
    QCOMPARE(written.placeOf(2, 1), std::nullopt);
}

void TestModelText::readsBackWhatItWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one object") << QStringLiteral("título: Uno\ncapa\nX>\n.v\ncapa\nX.\n..\n");
    QTest::newRow("two objects") << QStringLiteral(
        "capa\nXXX\nXX.\ncapa\nX..\nX..\nsegundo objeto\ntítulo: L\ncapa\n<X\n^.\n");
    QTest::newRow("full size")
        << QStringLiteral("capa\nXXXXXXXX\n") + QStringLiteral("X......X\n").repeated(7) +
               (QStringLiteral("capa\n") + QStringLiteral(".......X\n").repeated(8)).repeated(7);
}

void TestModelText::readsBackWhatItWrites() {
    QFETCH(QString, text);
    const ModelText::Loaded loaded = ModelText::read(text);
    QVERIFY(!loaded.error);
    // Compared as models and shapes, not as text: a bare "capa" in the input comes back with its
    // number.
    const QString written = ModelText::write(loaded.model).text;
    QCOMPARE(ModelText::read(written).model, loaded.model);
    const auto before = SolidModel::parseObjects(text);
    const auto after = SolidModel::parseObjects(written);
    QCOMPARE(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        QVERIFY(after[i].sameShapeAs(before[i]));
        QCOMPARE(after[i].title(), before[i].title());
    }
}

void TestModelText::keepsWhatComesBeforeAFault_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("cubes");
    QTest::addColumn<std::optional<CellPlace>>("cell");
    QTest::newRow("bad cell in layer 2") << QStringLiteral("capa\nXX\nXX\ncapa\nX?\n") << 5 << 4
                                         << std::optional<CellPlace>(CellPlace{0, 1, 0, 1});
    // The indent does not count as cells: the last row lacks its second cell, {0, 0, 1, 1}. Its
    // own 'X' is not kept, so the three cubes are those of the row above.
    QTest::newRow("short row, indented") << QStringLiteral("capa\n  XXX\n  X\n") << 3 << 3
                                         << std::optional<CellPlace>(CellPlace{0, 0, 1, 1});
    QTest::newRow("layer of fewer rows")
        << QStringLiteral("capa\nXX\nXX\ncapa\nX.\n") << 5 << 4 << std::optional<CellPlace>();
    QTest::newRow("second object's title")
        << QStringLiteral("capa\nX\nsegundo objeto\ntítulo Dos\ncapa\nX\n") << 4 << 1
        << std::optional<CellPlace>();
    QTest::newRow("empty file") << QString() << 0 << 0 << std::optional<CellPlace>();
}

void TestModelText::keepsWhatComesBeforeAFault() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, cubes);
    QFETCH(std::optional<CellPlace>, cell);
    const ModelText::Loaded loaded = ModelText::read(text);
    QVERIFY(loaded.error);
    QCOMPARE(loaded.error->line(), line);
    int found = 0;
    for (int o = 0; o < 2; ++o)
        for (int z = 0; z < 8; ++z)
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    found += loaded.model.cell({o, z, r, c}) == Cell::Cube;
    QCOMPARE(found, cubes);
    QCOMPARE(loaded.errorCell, cell);
}

QTEST_GUILESS_MAIN(TestModelText)
#include "tst_modeltext.moc"
