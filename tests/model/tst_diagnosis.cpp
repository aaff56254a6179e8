/*
 * Builds a Placement of views on squares and checks what Diagnosis makes of it: the kind of
 * mistake on a square, the Spanish sentence for the pupil, the count of right squares and the row
 * for the results. Squares 1 to 6 form the European cross and 7 to 12 the American one, and view n
 * belongs on square n, so each (view, square) pair below can be read from those numbers. Views
 * declared alike can stand in for one another, so a view is judged by its picture and not just by
 * its number.
 */
#include "model/Diagnosis.h"
#include "model/Squares.h"

#include <QTest>

using Squares::Cross;
using Squares::View;

namespace {

using Pairs = QList<QPair<int, int>>;

// Views placed as (view, square) pairs; alike as pairs of views with identical pictures; beside
// as (view, square) pairs of views let go in a square without snapping onto its panel.
Placement placement(const Pairs& placed, const Pairs& alike = {}, const Pairs& beside = {}) {
    Placement result;
    for (const auto& [view, square] : placed)
        result.place(view, square);
    for (const auto& [view, square] : beside)
        result.placeBeside(view, square);
    for (const auto& [a, b] : alike)
        result.makeAlike(a, b);
    return result;
}

// Square s sits at index s - 1 of the list, which rowCarriesEverySquare relies on when it changes
// entries.
Pairs everyViewAtHome() {
    Pairs placed;
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        placed << QPair<int, int>{k, k};
    return placed;
}

} // namespace

// What each square is, and what the correction makes of what the pupil put on it.
class TestDiagnosis : public QObject {
    Q_OBJECT

private slots:
    void squaresKnowTheirCrossAndView_data();
    void squaresKnowTheirCrossAndView();
    void mistakes_data();
    void mistakes();
    void sentencesReadAsWritten_data();
    void sentencesReadAsWritten();
    void likenessIsShared();
    void rowCarriesEverySquare();
};

void TestDiagnosis::squaresKnowTheirCrossAndView_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<Cross>("cross");
    QTest::addColumn<View>("view");
    // First angle: each view lies on the side opposite the one it is seen from.
    QTest::newRow("1") << 1 << Cross::European << View::Below;
    QTest::newRow("2") << 2 << Cross::European << View::Right;
    QTest::newRow("3") << 3 << Cross::European << View::Front;
    QTest::newRow("4") << 4 << Cross::European << View::Left;
    QTest::newRow("5") << 5 << Cross::European << View::Rear;
    QTest::newRow("6") << 6 << Cross::European << View::Above;
    // Third angle: on the same side.
    QTest::newRow("7") << 7 << Cross::American << View::Above;
    QTest::newRow("8") << 8 << Cross::American << View::Left;
    QTest::newRow("9") << 9 << Cross::American << View::Front;
    QTest::newRow("10") << 10 << Cross::American << View::Right;
    QTest::newRow("11") << 11 << Cross::American << View::Rear;
    QTest::newRow("12") << 12 << Cross::American << View::Below;
}

void TestDiagnosis::squaresKnowTheirCrossAndView() {
    QFETCH(int, square);
    QFETCH(Cross, cross);
    QFETCH(View, view);
    QCOMPARE(Squares::crossOf(square), cross);
    QCOMPARE(Squares::viewOf(square), view);
}

void TestDiagnosis::mistakes_data() {
    QTest::addColumn<Pairs>("placed");
    QTest::addColumn<Pairs>("alike");
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("code"); // empty: right
    QTest::addColumn<QString>("seen"); // the view the sentence says was placed
    QTest::addColumn<Pairs>("beside");
    QTest::newRow("own view") << Pairs{{3, 3}} << Pairs{} << 3 << ""
                              << "" << Pairs{};
    // Square 3 is asked about while its view lies on square 4: the code tells what the square
    // holds, not where its view went.
    QTest::newRow("left empty") << Pairs{{3, 4}} << Pairs{} << 3 << "vacio"
                                << "" << Pairs{};
    // View 1, from below, is on the square for the view from above. That pair has a code of its
    // own, as have left with right and front with rear; otra_vista is left for other mix-ups
    // within a cross.
    QTest::newRow("European plan below the front: the American way")
        << Pairs{{1, 6}} << Pairs{} << 6 << "planta_inferior"
        << "la vista desde abajo" << Pairs{};
    QTest::newRow("American view from below on top")
        << Pairs{{12, 7}} << Pairs{} << 7 << "planta_inferior"
        << "la vista desde abajo" << Pairs{};
    QTest::newRow("European side views swapped") << Pairs{{4, 2}} << Pairs{} << 2 << "laterales"
                                                 << "la vista desde la izquierda" << Pairs{};
    QTest::newRow("American right view on the left")
        << Pairs{{10, 8}} << Pairs{} << 8 << "laterales"
        << "la vista desde la derecha" << Pairs{};
    QTest::newRow("front on the rear square") << Pairs{{3, 5}} << Pairs{} << 5 << "alzado_posterior"
                                              << "el alzado" << Pairs{};
    QTest::newRow("rear in the centre") << Pairs{{11, 9}} << Pairs{} << 9 << "alzado_posterior"
                                        << "la vista posterior" << Pairs{};
    QTest::newRow("another view of the cross") << Pairs{{2, 1}} << Pairs{} << 1 << "otra_vista"
                                               << "la vista desde la derecha" << Pairs{};
    // View 9 is a front view on a front square, yet of the other object: with no likeness
    // declared, it is wrong.
    QTest::newRow("view of the other object") << Pairs{{9, 3}} << Pairs{} << 3 << "otra_cruz"
                                              << "el alzado" << Pairs{};
    // Views 6 and 7 are the two plans. Declared alike, each is right on the other's square;
    // without that pair this would be otra_cruz.
    QTest::newRow("identical plans swapped between the crosses")
        << Pairs{{7, 6}, {6, 7}} << Pairs{{6, 7}} << 6 << ""
        << "" << Pairs{};
    // View 7 is of the American cross, but its picture equals that of view 6, so it is judged as
    // the European plan on the square for below: planta_inferior, not otra_cruz.
    QTest::newRow("the other copy of a plan below the front")
        << Pairs{{7, 1}} << Pairs{{6, 7}} << 1 << "planta_inferior"
        << "la vista desde arriba (planta)" << Pairs{};
    QTest::newRow("the other copy where it never goes")
        << Pairs{{6, 12}} << Pairs{{6, 7}} << 12 << "planta_inferior"
        << "la vista desde arriba (planta)" << Pairs{};
    QTest::newRow("identical side views of a symmetric object")
        << Pairs{{4, 2}, {2, 4}} << Pairs{{2, 4}} << 2 << ""
        << "" << Pairs{};
    // View 8 is from the left, but in this cross it counts as its twin 2, so the sentence names
    // the view from the right. The likeness does not help on square 3, where neither belongs.
    QTest::newRow("look-alike of another square is still wrong")
        << Pairs{{8, 3}} << Pairs{{2, 8}} << 3 << "otra_vista"
        << "la vista desde la derecha" << Pairs{};
    QTest::newRow("its own view let go beside the panel")
        << Pairs{} << Pairs{} << 4 << "descentrada"
        << "" << Pairs{{4, 4}};
    // Off the panel the code is the same whether or not the view belongs on the square: position
    // is judged before identity.
    QTest::newRow("another view let go beside the panel")
        << Pairs{} << Pairs{} << 8 << "descentrada"
        << "" << Pairs{{2, 8}};
    QTest::newRow("a view on the panel counts, not one beside it")
        << Pairs{{10, 10}} << Pairs{} << 10 << ""
        << "" << Pairs{{3, 10}};
}

void TestDiagnosis::mistakes() {
    QFETCH(Pairs, placed);
    QFETCH(Pairs, alike);
    QFETCH(int, square);
    QFETCH(QString, code);
    QFETCH(QString, seen);
    QFETCH(Pairs, beside);
    const Diagnosis diagnosis(placement(placed, alike, beside));
    const auto mistake = diagnosis.mistake(square);
    // The three answers have to agree: no mistake, isRight and an empty sentence go together.
    QCOMPARE(mistake ? Mistakes::code(*mistake) : QString(), code);
    QCOMPARE(diagnosis.isRight(square), code.isEmpty());
    const QString sentence = diagnosis.sentence(square);
    QCOMPARE(sentence.isEmpty(), code.isEmpty());
    if (code.isEmpty())
        return;
    const QString belongs = Squares::viewName(Squares::viewOf(square));
    // Each wrong row must name the view that belongs on the square; the one placed is looked for
    // where the row gives it, which the vacio and descentrada rows do not.
    QVERIFY2(sentence.contains(QStringLiteral("va ") + belongs + QStringLiteral(" de la cruz")),
             qPrintable(sentence));
    if (!seen.isEmpty())
        QVERIFY2(sentence.contains(QStringLiteral("puesto ") + seen), qPrintable(sentence));
}

void TestDiagnosis::sentencesReadAsWritten_data() {
    QTest::addColumn<Pairs>("placed");
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<Pairs>("beside");
    // The full wording is pinned here, since mistakes() looks for fragments only. The view from
    // below goes on the lower square in the American cross, so on a European square the sentence
    // names the other system.
    QTest::newRow("other system")
        << Pairs{{1, 6}} << 6
        << "Aquí va la vista desde arriba (planta) de la cruz europea; has puesto la vista desde "
           "abajo: es la colocación del sistema americano."
        << Pairs{};
    QTest::newRow("other system, American")
        << Pairs{{8, 10}} << 10
        << "Aquí va la vista desde la derecha de la cruz americana; has puesto la vista desde la "
           "izquierda: es la colocación del sistema europeo."
        << Pairs{};
    QTest::newRow("empty") << Pairs{} << 9
                           << "Este cuadro se ha quedado vacío: aquí va el alzado de la cruz "
                              "americana."
                           << Pairs{};
    QTest::newRow("other cross")
        << Pairs{{12, 4}} << 4
        << "Has puesto la vista desde abajo del objeto de la otra cruz; aquí va la vista desde la "
           "izquierda de la cruz europea."
        << Pairs{};
    QTest::newRow("front and rear")
        << Pairs{{5, 3}} << 3
        << "Aquí va el alzado de la cruz europea; has puesto la vista posterior: el alzado va en "
           "el centro de la cruz y la vista posterior, al final de la fila."
        << Pairs{};
    QTest::newRow("let go beside the panel")
        << Pairs{} << 11
        << "Aquí va la vista posterior de la cruz americana; hay una vista en este cuadro, pero "
           "mal colocada: arrástrala al centro."
        << Pairs{{11, 11}};
    // View 7 on square 11 stays inside the American cross and is none of its paired mix-ups, so
    // the general wording applies.
    QTest::newRow("other view")
        << Pairs{{7, 11}} << 11
        << "Aquí va la vista posterior de la cruz americana; has puesto la vista desde arriba "
           "(planta), que va en otro cuadro de esta cruz."
        << Pairs{};
}

void TestDiagnosis::sentencesReadAsWritten() {
    QFETCH(Pairs, placed);
    QFETCH(int, square);
    QFETCH(QString, sentence);
    QFETCH(Pairs, beside);
    QCOMPARE(Diagnosis(placement(placed, {}, beside)).sentence(square), sentence);
}

void TestDiagnosis::likenessIsShared() {
    // Identical pictures are identical all round, whichever pair was told first.
    const Placement alike = placement({}, {{9, 5}, {1, 9}, {11, 12}});
    // The pair 1 and 5 was not declared: it follows from 9 with 5 and 1 with 9.
    QVERIFY(alike.alike(1, 5));
    QVERIFY(alike.alike(5, 9));
    QVERIFY(alike.alike(12, 11));
    // The group of 1, 5 and 9 stays apart from that of 11 and 12.
    QVERIFY(!alike.alike(1, 11));
    QVERIFY(!alike.alike(2, 3));
}

void TestDiagnosis::rowCarriesEverySquare() {
    // Plans swapped inside the European cross, square 12 empty, its view on square 8.
    Pairs placed = everyViewAtHome();
    // View 12 moves to square 8, so its own entry at index 11 has to go, or it would lie on two
    // squares. Squares 2 to 5, 7 and 9 to 11 stay right, which makes the 8 expected below.
    placed[0] = {6, 1};
    placed[5] = {1, 6};
    placed[7] = {12, 8};
    placed.removeAt(11);
    BoardModel model;
    // A comma, quotes and a character outside ASCII in the name put the record's format and parse
    // to the test at the end.
    model.NombreAlumno = QStringLiteral("Ana, \"la de 2º\"");
    model.CursoGrupo = QStringLiteral("2º B");
    const QDateTime when(QDate(2026, 3, 9), QTime(10, 5, 7));
    const Diagnosis diagnosis(placement(placed));
    QCOMPARE(diagnosis.rightCount(), 8);
    const ResultsRow row = diagnosis.row(when, model, QStringLiteral("05-silla.bmp"), 12);
    QCOMPARE(row.when, when);
    QCOMPARE(row.pupil, model.NombreAlumno);
    QCOMPARE(row.group, model.CursoGrupo);
    QCOMPARE(row.sheet, QStringLiteral("05-silla.bmp"));
    QCOMPARE(row.right, 8);
    QCOMPARE(row.dealt, 12);
    // One entry for each square in order, holding the view placed there, or 0 for none: square 8
    // holds 12 and square 12 holds 0.
    const std::array<int, 12> views{6, 2, 3, 4, 5, 1, 7, 12, 9, 10, 11, 0};
    QCOMPARE(row.placed, views);
    QCOMPARE(row.mistakes[0], Mistake::PlanAndBelow);
    QCOMPARE(row.mistakes[5], Mistake::PlanAndBelow);
    QCOMPARE(row.mistakes[7], Mistake::OtherView);
    QCOMPARE(row.mistakes[11], Mistake::Empty);
    // A square that is right has nullopt for its mistake, so this count has to match rightCount.
    QCOMPARE(std::count(row.mistakes.begin(), row.mistakes.end(), std::nullopt), 8);
    QCOMPARE(ResultsRecord::parse(ResultsRecord::format(row)), row);
}

QTEST_GUILESS_MAIN(TestDiagnosis)
#include "tst_diagnosis.moc"
