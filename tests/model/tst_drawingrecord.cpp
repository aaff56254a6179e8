// The drawing program's results record: rows written and read back, and lines that are none.
#include "model/DrawingRecord.h"

#include <QTest>

class TestDrawingRecord : public QObject {
    Q_OBJECT

private slots:
    void rowsComeBackAsWritten_data();
    void rowsComeBackAsWritten();
    void linesThatAreNoRow_data();
    void linesThatAreNoRow();
};

namespace {

// This row is valid in itself, and linesThatAreNoRow_data spoils its formatted text by literal
// replacement. Changing the kind, the pupil, 14, 17 or 2 here means changing those replacements
// too: one that finds nothing leaves a good line, and its case fails.
DrawingRow sample() {
    DrawingRow row;
    row.when = QDateTime(QDate(2027, 1, 4), QTime(9, 30, 15));
    row.pupil = QStringLiteral("Ana Pérez");
    row.group = QStringLiteral("2º B");
    row.kind = QStringLiteral("tres-vistas");
    row.model = QStringLiteral("01-escalon/2");
    row.views = QStringLiteral("alzado+planta+perfil-izquierdo");
    row.system = QStringLiteral("europeo");
    row.linesRight = 14;
    row.linesNeeded = 17;
    row.tries = 2;
    row.run = QStringLiteral("3f0c");
    return row;
}

} // namespace

void TestDrawingRecord::rowsComeBackAsWritten_data() {
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("expectedPupil");
    QTest::newRow("plain") << "Ana Pérez"
                           << "Ana Pérez";
    QTest::newRow("comma and quotes") << "Núñez, \"Pepe\""
                                      << "Núñez, \"Pepe\"";
    QTest::newRow("line break made a blank") << "Ana\nPérez"
                                             << "Ana Pérez";
}

void TestDrawingRecord::rowsComeBackAsWritten() {
    QFETCH(QString, pupil);
    QFETCH(QString, expectedPupil);
    DrawingRow row = sample();
    row.pupil = pupil;
    const QString line = DrawingRecord::format(row);
    // The record holds one row per line, so a break typed in the name must be gone from the text
    // itself, not merely restored by parse.
    QVERIFY(!line.contains(QLatin1Char('\n')));
    const auto back = DrawingRecord::parse(line);
    QVERIFY(back);
    // Only the pupil may differ after the round trip, so the comparison still covers the ten other
    // fields.
    row.pupil = expectedPupil;
    QCOMPARE(*back, row);
}

void TestDrawingRecord::linesThatAreNoRow_data() {
    QTest::addColumn<QString>("line");
    const QString good = DrawingRecord::format(sample());
    QTest::newRow("header") << DrawingRecord::header();
    QTest::newRow("unknown kind") << QString(good).replace("tres-vistas", "dibujo-libre");
    // 18 right of 17 needed cannot be, though both are well-formed numbers.
    QTest::newRow("more right than needed") << QString(good).replace(",14,17,", ",18,17,");
    QTest::newRow("third try") << QString(good).replace(",17,2,", ",17,3,");
    // Fields 0 to 9 are the ten before the run. No sample field holds a comma, so cutting at
    // commas is exact here.
    QTest::newRow("no run column") << good.section(QLatin1Char(','), 0, 9);
    QTest::newRow("a placement row")
        << "2027-01-04T09:30:15,Ana,2º B,01-escalon.bmp,12,12,1,,2,,3,,4,,5,,6,,7,,8,,9,,10,,11,,"
           "12,,run";
    // The quote opens before the name and is not closed again, so the commas after it no longer
    // separate fields.
    QTest::newRow("open quote") << QString(good).replace("Ana Pérez", "\"Ana");
}

void TestDrawingRecord::linesThatAreNoRow() {
    QFETCH(QString, line);
    QVERIFY(!DrawingRecord::parse(line));
}

QTEST_MAIN(TestDrawingRecord)
#include "tst_drawingrecord.moc"
