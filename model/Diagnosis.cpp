/*
 * Grades a placement square by square and words the result for the pupil and for the record. A
 * Placement is filled first, with the views on or beside each square and the pictures that are
 * alike. The Diagnosis constructor then judges all the squares at once and keeps the findings,
 * from which the count, the sentences and the record's row are read without judging again.
 */
#include "model/Diagnosis.h"

#include <QCoreApplication>

#include <algorithm>
#include <cassert>

namespace {

using Squares::Cross;
using Squares::View;

// Turns a view or square number into an array position. The 0 that stands for no view must be
// ruled out before calling.
std::size_t at(int number) {
    assert(number >= 1 && number <= BoardModel::ViewCount);
    return static_cast<std::size_t>(number - 1);
}

// The sentences name the square's cross in full, so that each language words it its own way.
// %1 is the view that goes on the square, %2 the view placed there.
struct Wording {
    // Chosen by the cross of the square being judged, not by that of the view placed there.
    const char* european;
    const char* american;
};

// Has no %2, and neither has OffCentre: both go with a finding whose seen is 0, and sentence then
// fills in %1 alone.
constexpr Wording Empty{
    QT_TRANSLATE_NOOP("Diagnosis",
                      "Este cuadro se ha quedado vacío: aquí va %1 de la cruz europea."),
    QT_TRANSLATE_NOOP("Diagnosis",
                      "Este cuadro se ha quedado vacío: aquí va %1 de la cruz americana."),
};
// The view there was let go beside the panel, so it did not snap: it may even be the right one.
constexpr Wording OffCentre{
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz europea; hay una vista en este cuadro, "
                                   "pero mal colocada: arrástrala al centro."),
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz americana; hay una vista en este cuadro, "
                                   "pero mal colocada: arrástrala al centro."),
};
constexpr Wording OtherCross{
    QT_TRANSLATE_NOOP("Diagnosis",
                      "Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz europea."),
    QT_TRANSLATE_NOOP("Diagnosis",
                      "Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz americana."),
};
// Plan and view from below, or the two side views, swap places between the two systems.
constexpr Wording OtherSystem{
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz europea; has puesto %2: es la "
                                   "colocación del sistema americano."),
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz americana; has puesto %2: es la "
                                   "colocación del sistema europeo."),
};
constexpr Wording FrontAndRear{
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz europea; has puesto %2: el alzado va "
                                   "en el centro de la cruz y la vista posterior, al final de la "
                                   "fila."),
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz americana; has puesto %2: el alzado va "
                                   "en el centro de la cruz y la vista posterior, al final de la "
                                   "fila."),
};
constexpr Wording OtherView{
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz europea; has puesto %2, que va en otro "
                                   "cuadro de esta cruz."),
    QT_TRANSLATE_NOOP("Diagnosis", "Aquí va %1 de la cruz americana; has puesto %2, que va en "
                                   "otro cuadro de esta cruz."),
};

const Wording& wordingOf(Mistake mistake) {
    switch (mistake) {
    case Mistake::Empty:
        return Empty;
    case Mistake::OffCentre:
        return OffCentre;
    case Mistake::OtherCross:
        return OtherCross;
    // Both swaps share one wording, since %1 and %2 already name the views; the record still tells
    // them apart.
    case Mistake::PlanAndBelow:
    case Mistake::LeftAndRight:
        return OtherSystem;
    case Mistake::FrontAndRear:
        return FrontAndRear;
    case Mistake::OtherView:
        break;
    }
    return OtherView;
}

// Two views of one cross on each other's squares.
Mistake swapOf(View square, View placed) {
    // Matches in either direction: the plan on the square of the view from below counts the same
    // as the reverse.
    const auto pair = [square, placed](View a, View b) {
        return (square == a && placed == b) || (square == b && placed == a);
    };
    if (pair(View::Above, View::Below))
        return Mistake::PlanAndBelow;
    if (pair(View::Left, View::Right))
        return Mistake::LeftAndRight;
    if (pair(View::Front, View::Rear))
        return Mistake::FrontAndRear;
    return Mistake::OtherView;
}

} // namespace

// Each view starts as its own representative, so alike holds only between a view and itself until
// makeAlike joins some.
Placement::Placement() {
    for (int view = 1; view <= BoardModel::ViewCount; ++view)
        likeness_[at(view)] = view;
}

int Placement::viewOn(int square) const {
    return placed_[at(square)];
}

// A view of 0 empties the square again; the square itself must be 1 to 12.
void Placement::place(int view, int square) {
    assert(view >= 0 && view <= BoardModel::ViewCount);
    placed_[at(square)] = view;
}

int Placement::viewBeside(int square) const {
    return beside_[at(square)];
}

void Placement::placeBeside(int view, int square) {
    assert(view >= 0 && view <= BoardModel::ViewCount);
    beside_[at(square)] = view;
}

bool Placement::alike(int a, int b) const {
    return likeness_[at(a)] == likeness_[at(b)];
}

// Joins the whole groups of a and b, not just the two views, so likeness carries over. After
// makeAlike(2, 5) and makeAlike(5, 9), views 2, 5 and 9 all hold 2, and alike(2, 9) is true.
void Placement::makeAlike(int a, int b) {
    const int first = likeness_[at(a)];
    const int second = likeness_[at(b)];
    const int lower = std::min(first, second);
    // Compares with the copies taken above, because the entries of a and b themselves change
    // during the loop.
    for (int& likeness : likeness_) {
        if (likeness == first || likeness == second)
            likeness = lower;
    }
}

// Works on its own copy of the placement: a view moved afterwards needs a new Diagnosis.
Diagnosis::Diagnosis(const Placement& placement) : placement_(placement) {
    for (int square = 1; square <= BoardModel::ViewCount; ++square)
        findings_[at(square)] = judge(square);
}

// The order of the tests matters: no view first, because 0 cannot be looked up, then a matching
// picture, then the wrong cross, and last the kind of mix-up within the cross.
Diagnosis::Finding Diagnosis::judge(int square) const {
    const int view = placement_.viewOn(square);
    // A view beside the square is looked at only when none lies exactly on it.
    if (view == 0)
        return {placement_.viewBeside(square) != 0 ? Mistake::OffCentre : Mistake::Empty, 0};
    // Tested before the crosses are compared, so a copy that belongs to the other cross is also
    // right here.
    if (placement_.alike(view, square))
        return {std::nullopt, view};
    const Cross cross = Squares::crossOf(square);
    const int seen = standIn(view, cross);
    // standIn gives back a view of the other cross only when no view of this cross has the same
    // picture.
    if (Squares::crossOf(seen) != cross)
        return {Mistake::OtherCross, seen};
    // Here seen belongs to this cross but differs in picture from the square's own view, so it is
    // never that view itself.
    return {swapOf(Squares::viewOf(square), Squares::viewOf(seen)), seen};
}

// Spares the pupil a remark about the wrong cross when the picture also exists in this one. Of
// several matches, the lowest-numbered is taken.
int Diagnosis::standIn(int view, Cross cross) const {
    if (Squares::crossOf(view) == cross)
        return view;
    for (int other = 1; other <= BoardModel::ViewCount; ++other) {
        if (Squares::crossOf(other) == cross && placement_.alike(other, view))
            return other;
    }
    return view;
}

const Diagnosis::Finding& Diagnosis::findingAt(int square) const {
    return findings_[at(square)];
}

int Diagnosis::rightCount() const {
    int right = 0;
    for (const Finding& finding : findings_) {
        if (!finding.mistake)
            ++right;
    }
    return right;
}

std::optional<Mistake> Diagnosis::mistake(int square) const {
    return findingAt(square).mistake;
}

QString Diagnosis::sentence(int square) const {
    const Finding& finding = findingAt(square);
    if (!finding.mistake)
        return {};
    const Wording& wording = wordingOf(*finding.mistake);
    const bool european = Squares::crossOf(square) == Cross::European;
    const QString text =
        QCoreApplication::translate("Diagnosis", european ? wording.european : wording.american);
    const QString belongs = Squares::viewName(Squares::viewOf(square));
    // No view to name: the wording has only %1.
    if (finding.seen == 0)
        return text.arg(belongs);
    // Both names go in with one call, so that the text of the first is not searched for place
    // markers.
    return text.arg(belongs, Squares::viewName(Squares::viewOf(finding.seen)));
}

// Takes dealt from the caller, as the placement does not know how many views the deal adds to the
// score.
ResultsRow Diagnosis::row(const QDateTime& when, const BoardModel& model, const QString& sheet,
                          int dealt) const {
    ResultsRow row;
    row.when = when;
    row.pupil = model.NombreAlumno;
    row.group = model.CursoGrupo;
    row.sheet = sheet;
    row.right = rightCount();
    row.dealt = dealt;
    for (int square = 1; square <= BoardModel::ViewCount; ++square) {
        row.placed[at(square)] = placement_.viewOn(square);
        row.mistakes[at(square)] = findingAt(square).mistake;
    }
    return row;
}
