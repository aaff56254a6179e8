/*
 * Checks scoring, report text, pupil text and sheet file names by comparing results with tables of
 * expected values. The scoring cases replay a list of steps on one BoardModel, and compare both
 * what recordCorrection returned and the totals left in the model. Report::block turns such a
 * model into five lines, and a Report gathers the blocks in the order they are appended. The text
 * and path cases need no model: one input gives one result. Nothing here needs a window, so the
 * program runs with a core application only.
 */
#include "model/BoardModel.h"
#include "model/PupilText.h"
#include "model/Report.h"
#include "model/SheetFiles.h"

#include <QTest>

// The exercise rules that the main window only displays: what a dealt sheet and a correction
// do to the score, the report block, and the names of a sheet's files.
class TestReportRules : public QObject {
    Q_OBJECT

private slots:
    void correctionCountsOnlyOpenedSheets_data();
    void correctionCountsOnlyOpenedSheets();
    void scoreLine_data();
    void scoreLine();
    void blockHasFiveLinesAndKeepsThePupilTextsWhole();
    void reportKeepsEveryBlockOfTheRun();
    void pupilTextKeepsOneLine_data();
    void pupilTextKeepsOneLine();
    void companionPath_data();
    void companionPath();
};

void TestReportRules::correctionCountsOnlyOpenedSheets_data() {
    // Steps: "abrir" deals a sheet, a number corrects with that many views right. For each
    // correction, the views it adds to the dealt total, or -1 when it counts for nothing.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("dealtCounted");
    QTest::addColumn<int>("aciertos");
    QTest::addColumn<int>("total");
    // Without a sheetDealt call first, the seven right views are not scored: recordCorrection
    // returns nothing and both totals stay 0.
    QTest::newRow("built-in deal only") << QStringList{"7"} << QList<int>{-1} << 0 << 0;
    QTest::newRow("one sheet") << QStringList{"abrir", "7"} << QList<int>{12} << 7 << 12;
    QTest::newRow("two sheets") << QStringList{"abrir", "12", "abrir", "5"} << QList<int>{12, 12}
                                << 17 << 24;
    // "Abrir" cancelled: the same deal corrected again adds right views, not dealt ones.
    QTest::newRow("same deal corrected again") << QStringList{"abrir", "9", "0", "abrir", "4", "3"}
                                               << QList<int>{12, 0, 12, 0} << 16 << 24;
}

// Replays the steps on a fresh model, so order matters: a deal adds its twelve views with the
// first correction after it, and later corrections add none. For "abrir", 9, 0, "abrir", 4, 3 the
// dealt parts are 12, 0, 12, 0, and the totals come to 9 + 0 + 4 + 3 = 16 right of 24.
void TestReportRules::correctionCountsOnlyOpenedSheets() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, dealtCounted);
    QFETCH(int, aciertos);
    QFETCH(int, total);
    BoardModel model;
    QList<int> counted;
    int rightInRows = 0;
    int dealtInRows = 0;
    for (const QString& step : steps) {
        if (step == QStringLiteral("abrir")) {
            model.sheetDealt();
            continue;
        }
        const auto score = model.recordCorrection(step.toInt());
        // -1 marks a correction that returned no score, which must stay distinct from 0, a score
        // that adds no dealt views.
        counted << (score ? score->dealt : -1);
        if (score) {
            QCOMPARE(score->right, step.toInt());
            rightInRows += score->right;
            dealtInRows += score->dealt;
        }
    }
    QCOMPARE(counted, dealtCounted);
    // The board is marked as corrected even when the correction did not count towards the score.
    QVERIFY(model.Corregido);
    QCOMPARE(model.Aciertos, aciertos);
    QCOMPARE(model.TotalVistas, total);
    // What the corrections report adds up to the score itself.
    if (total > 0) {
        QCOMPARE(rightInRows, aciertos);
        QCOMPARE(dealtInRows, total);
    }
}

void TestReportRules::scoreLine_data() {
    QTest::addColumn<int>("aciertos");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("line");
    QTest::newRow("10 of 12") << 10 << 12 << "Aciertos: 10 de 12 (83 %)";
    // 3 of 24 is exactly 12.5 %, which goes down to the even 12; 9 of 24 is 37.5 %, which goes up
    // to the even 38. Rounding halves upwards would give 13 in the first case.
    QTest::newRow("3 of 24, half to even") << 3 << 24 << "Aciertos: 3 de 24 (12 %)";
    QTest::newRow("9 of 24, half to even") << 9 << 24 << "Aciertos: 9 de 24 (38 %)";
    // Repeated corrections add right views without dealt ones, so the right total can pass the
    // dealt one; the line shows 150 % as it is.
    QTest::newRow("18 of 12, not held to 100") << 18 << 12 << "Aciertos: 18 de 12 (150 %)";
    // A total of 0 has to give 0 % without dividing by it.
    QTest::newRow("nothing opened yet") << 0 << 0 << "Aciertos: 0 de 0 (0 %)";
}

void TestReportRules::scoreLine() {
    QFETCH(int, aciertos);
    QFETCH(int, total);
    QFETCH(QString, line);
    QCOMPARE(Report::scoreLine(aciertos, total), line);
}

void TestReportRules::blockHasFiveLinesAndKeepsThePupilTextsWhole() {
    BoardModel model;
    model.NombreAlumno = QStringLiteral("Ana\u00a0María");
    model.Aciertos = 10;
    model.TotalVistas = 12;
    // The comparison is exact: the blank that ends the first line, the one before the colon in
    // "Grupo : " and the one after it all count. The group was not set, so nothing follows its
    // label.
    QCOMPARE(
        Report::block(model),
        QStringList({QStringLiteral("Práctica de Revadiz Ivuvode "),
                     QStringLiteral("Alumno: Ana\u00a0María"), QStringLiteral("Grupo : "),
                     QString(46, QLatin1Char('_')), QStringLiteral("Aciertos: 10 de 12 (83 %)")}));
}

void TestReportRules::reportKeepsEveryBlockOfTheRun() {
    BoardModel model;
    Report report;
    // The first block is taken before the sheet is dealt and must keep its score of 0 of 0 after
    // the model moves on. With five lines a block, the score lines stand at indexes 4 and 9.
    report.append(Report::block(model));
    model.sheetDealt();
    QVERIFY(model.recordCorrection(6));
    report.append(Report::block(model));
    QCOMPARE(report.lines().size(), 10);
    QCOMPARE(report.lines().at(4), QStringLiteral("Aciertos: 0 de 0 (0 %)"));
    QCOMPARE(report.lines().at(9), QStringLiteral("Aciertos: 6 de 12 (50 %)"));
}

void TestReportRules::pupilTextKeepsOneLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The pair \r\n becomes one blank, not two.
    QTest::newRow("pasted lines") << QStringLiteral("Ana\nGarcía\r\nLópez")
                                  << QStringLiteral("Ana García López");
    // The tab and the bell each become a blank, and the one left at the end is not trimmed.
    QTest::newRow("tab and bell") << QStringLiteral("2º\tB\a") << QStringLiteral("2º B ");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a b");
    QTest::newRow("no-break space kept")
        << QStringLiteral("Ana\u00a0Mª") << QStringLiteral("Ana\u00a0Mª");
    // The letter e and the combining accent become the single character é. A compatibility
    // composition would not do: it would also turn the no-break space and the ª of the case above
    // into plain characters.
    QTest::newRow("decomposed accent composed")
        << QStringLiteral("Jose\u0301") << QStringLiteral("José");
    QTest::newRow("blanks kept") << QStringLiteral("   ") << QStringLiteral("   ");
}

void TestReportRules::pupilTextKeepsOneLine() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(PupilText::normalized(typed), stored);
}

void TestReportRules::companionPath_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("usual") << "/h/pieza.bmp"
                           << "/h/piezaA.bmp"
                           << "/h/piezaB.bmp";
    // The last four characters go whatever they are.
    QTest::newRow("capital extension") << "/h/P.BMP"
                                       << "/h/PA.bmp"
                                       << "/h/PB.bmp";
    // "/h/hojas" loses "ojas" although there is no extension, which leaves "/h/h" before the
    // letter.
    QTest::newRow("no extension") << "/h/hojas"
                                  << "/h/hA.bmp"
                                  << "/h/hB.bmp";
    // With fewer than four characters nothing is left, and the name is just the letter and ".bmp".
    QTest::newRow("shorter than four") << "ab"
                                       << "A.bmp"
                                       << "B.bmp";
}

void TestReportRules::companionPath() {
    QFETCH(QString, sheet);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QCOMPARE(SheetFiles::companionPath(sheet, 'A'), a);
    QCOMPARE(SheetFiles::companionPath(sheet, 'B'), b);
}

QTEST_GUILESS_MAIN(TestReportRules)
#include "tst_reportrules.moc"
