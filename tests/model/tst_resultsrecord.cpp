/*
 * Writes result rows as comma-separated lines, reads them back and compares, then spoils a good
 * line in several ways and expects no row from it. The cases start from sampleRow, whose fields
 * agree with one another. parse gives an optional row, so it is tested before it is dereferenced.
 * Two unusual kinds of line must still be read: one that lacks the run at its end, and one with
 * right views but none dealt.
 */
#include "model/ResultsRecord.h"

#include <QTest>

// The results record is read back by the teachers' tool from whatever the mail clients kept:
// every row written must come back whole, and lines that are not rows must be refused.
class TestResultsRecord : public QObject {
    Q_OBJECT

private slots:
    void rowComesBackWhole_data();
    void rowComesBackWhole();
    void foreignLinesAreRefused_data();
    void foreignLinesAreRefused();
    void headerNamesEveryColumnOnce();
    void rowsOfEarlierVersionsAreRead();
    void sameDealCorrectedAgainCountsRightViewsOnly();
};

namespace {

ResultsRow sampleRow(const QString& pupil, const QString& group) {
    ResultsRow row;
    row.when = QDateTime(QDate(2026, 3, 9), QTime(10, 5, 7));
    row.pupil = pupil;
    row.group = group;
    row.sheet = QStringLiteral("05-silla.bmp");
    row.right = 9;
    row.dealt = 12;
    // Each view starts in its own square, with square k at index k - 1. The lines below then swap
    // views 1 and 6 and empty square 12, which spoils three squares and leaves 12 - 3 = 9 right,
    // as row.right says.
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        row.placed[static_cast<std::size_t>(k - 1)] = k;
    row.placed[0] = 6;
    row.placed[5] = 1;
    row.placed[11] = 0;
    // The mistakes belong to the three spoiled squares; the others keep the value a new row gives
    // them.
    row.mistakes[0] = Mistake::PlanAndBelow;
    row.mistakes[5] = Mistake::PlanAndBelow;
    row.mistakes[11] = Mistake::Empty;
    row.run = QStringLiteral("6f1c2a9e-0b7d-4e55-9a43-2d1e8c0f7b21");
    return row;
}

} // namespace

void TestResultsRecord::rowComesBackWhole_data() {
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("group");
    QTest::newRow("plain") << QStringLiteral("Ana Pérez") << QStringLiteral("2º B");
    QTest::newRow("comma and quotes") << QStringLiteral("Núñez, \"Pepe\"") << QStringLiteral("3,A");
    // Blanks around a name are part of it and must survive. The group is a null string, which
    // QString compares as equal to an empty one, so reading back an empty field is enough.
    QTest::newRow("blanks kept") << QStringLiteral("  Iñaki ") << QString();
}

void TestResultsRecord::rowComesBackWhole() {
    QFETCH(QString, pupil);
    QFETCH(QString, group);
    const ResultsRow row = sampleRow(pupil, group);
    const auto back = ResultsRecord::parse(ResultsRecord::format(row));
    QVERIFY(back);
    QCOMPARE(*back, row);
}

void TestResultsRecord::foreignLinesAreRefused_data() {
    QTest::addColumn<QString>("line");
    const QString good =
        ResultsRecord::format(sampleRow(QStringLiteral("Ana"), QStringLiteral("B")));
    QTest::newRow("header") << ResultsRecord::header();
    QTest::newRow("report line") << QStringLiteral("Aciertos: 7 de 12 (58 %)");
    QTest::newRow("unknown code") << QString(good).replace(QStringLiteral("vacio"),
                                                           QStringLiteral("nada"));
    QTest::newRow("open quote") << QStringLiteral("\"") + good;
    // 13 right of 12 dealt is refused, whereas a dealt count of 0 is exempt, as the last test
    // shows.
    QTest::newRow("more right than dealt")
        << QString(good).replace(QStringLiteral(",9,12,"), QStringLiteral(",13,12,"));
    // The first square holds view 6, and views run from 1 to 12 with 0 for an empty square, so 13
    // names no view.
    QTest::newRow("view out of range")
        << QString(good).replace(QStringLiteral(",6,planta"), QStringLiteral(",13,planta"));
    // Two fields have to go. A line that lacks just the run is accepted as an earlier row, so
    // cutting once would not give a line to refuse.
    const QString withoutRun = good.left(good.lastIndexOf(QLatin1Char(',')));
    QTest::newRow("a field missing") << withoutRun.left(withoutRun.lastIndexOf(QLatin1Char(',')));
    QTest::newRow("a field too many") << good + QStringLiteral(",x");
}

void TestResultsRecord::foreignLinesAreRefused() {
    QFETCH(QString, line);
    QVERIFY(!ResultsRecord::parse(line));
}

void TestResultsRecord::headerNamesEveryColumnOnce() {
    const QStringList columns = ResultsRecord::columns();
    // Six fields come before the squares, each square has two, and the run closes the row: 6 + 24
    // + 1 = 31.
    QCOMPARE(columns.size(), 6 + 2 * BoardModel::ViewCount + 1);
    QCOMPARE(columns.last(), QStringLiteral("corrida"));
    // A set drops repeated names, so equal sizes mean that no name occurs twice.
    QCOMPARE(QSet<QString>(columns.begin(), columns.end()).size(), columns.size());
    QVERIFY(ResultsRecord::header().startsWith(QStringLiteral("fecha,alumno,grupo,hoja,")));
}

void TestResultsRecord::rowsOfEarlierVersionsAreRead() {
    // Before runs were told apart, a row ended with the last square's mistake.
    ResultsRow row = sampleRow(QStringLiteral("Ana"), QStringLiteral("B"));
    // The run holds no comma, so cutting at the last one removes exactly that field; the row read
    // back must then have an empty run.
    const QString line = ResultsRecord::format(row);
    const auto back = ResultsRecord::parse(line.left(line.lastIndexOf(QLatin1Char(','))));
    QVERIFY(back);
    row.run.clear();
    QCOMPARE(*back, row);
}

void TestResultsRecord::sameDealCorrectedAgainCountsRightViewsOnly() {
    ResultsRow row = sampleRow(QStringLiteral("Ana"), QStringLiteral("B"));
    // A dealt count of 0 marks a further correction of the same deal, so 9 right of 0 dealt must
    // be read and not refused as more right than dealt.
    row.dealt = 0;
    const auto back = ResultsRecord::parse(ResultsRecord::format(row));
    QVERIFY(back);
    QCOMPARE(back->right, 9);
    QCOMPARE(back->dealt, 0);
}

QTEST_APPLESS_MAIN(TestResultsRecord)
#include "tst_resultsrecord.moc"
