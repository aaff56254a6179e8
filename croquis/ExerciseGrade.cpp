/*
 * Grades a pupil's drawings place by place and words the mistakes. The constructor goes through
 * the exercise's drawable places, lets Grader compare each drawing with its solution and stores
 * the results in places_, from which the totals and sentences are later read. The exercise is kept
 * by reference and sentences() asks it again, so it must outlive the grade.
 */
#include "ExerciseGrade.h"

#include "ViewName.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

using Placement::Place;
using Placement::View;

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ExerciseGrade", text);
}

} // namespace

ExerciseGrade::ExerciseGrade(const Exercise& exercise,
                             const std::map<Place, std::vector<Stroke>>& drawings)
    : exercise_(exercise) {
    // A place absent from the map counts as an empty drawing, so an asked view never drawn has all
    // its lines missing.
    const auto drawnIn = [&](Place place) {
        const auto found = drawings.find(place);
        return LineWork(found == drawings.end() ? std::vector<Stroke>{} : found->second);
    };
    for (Place place : exercise.drawable()) {
        const LineWork drawn = drawnIn(place);
        if (exercise.isAsked(place)) {
            places_.push_back({place, Grader::grade(exercise.solution(place), drawn), {}});
            continue;
        }
        if (drawn.empty())
            continue;
        // drawable() offers an unasked place only because the other system puts an asked view
        // there, so this is that view and its solution exists.
        const View there = Placement::viewAt(Placement::other(exercise.system()), place);
        const Grader::Grade asOther = Grader::grade(exercise.solutionOf(there), drawn);
        // Graded against no lines at all, so every stroke is an extra. The place adds nothing to
        // linesNeeded or linesRight but makes correct() false: a perfect planta in the other
        // system's place still scores 0 for the asked one.
        PlaceGrade graded{place, Grader::grade(LineWork(), drawn), {}};
        // A single wrong, missing or extra stroke leaves this unset, and the place then gets the
        // plain sentence that it stays empty.
        if (asOther.correct())
            graded.otherSystemView = there;
        places_.push_back(graded);
    }
}

bool ExerciseGrade::correct() const {
    return std::all_of(places_.begin(), places_.end(),
                       [](const PlaceGrade& p) { return p.grade.correct(); });
}

int ExerciseGrade::linesNeeded() const {
    int n = 0;
    for (const PlaceGrade& p : places_)
        n += p.grade.linesNeeded;
    return n;
}

int ExerciseGrade::linesRight() const {
    int n = 0;
    for (const PlaceGrade& p : places_)
        n += p.grade.linesRight;
    return n;
}

QString ExerciseGrade::sentenceFor(const Grader::Mark& mark, View view) {
    const bool visible = mark.stroke.kind == Stroke::Kind::Visible;
    switch (mark.verdict) {
    case Grader::Verdict::Missing:
        return (visible ? tr("Falta una arista visible %1") : tr("Falta una arista oculta %1"))
            .arg(ViewName::inView(view));
    case Grader::Verdict::Extra:
        return tr("Esta línea sobra: no es ninguna arista %1").arg(ViewName::inView(view));
    case Grader::Verdict::WrongKind:
        // For a wrong kind the mark carries the kind the solution wants, not the drawn one, so
        // visible means the edge should be continuous.
        return visible ? tr("Esta arista se ve: va con línea continua")
                       : tr("Esta arista no se ve: va con línea discontinua");
    case Grader::Verdict::Right:
        break;
    }
    // A right mark gives an empty text, which sentences() skips.
    return {};
}

std::vector<ExerciseGrade::Sentence> ExerciseGrade::sentences() const {
    std::vector<Sentence> result;
    const Placement::System system = exercise_.system();
    for (const PlaceGrade& p : places_) {
        if (!exercise_.isAsked(p.place)) {
            const QString text =
                p.otherSystemView
                    ? tr("Has dibujado %1 en el sitio del %2: en el %3 va %4")
                          .arg(ViewName::withArticle(*p.otherSystemView),
                               Placement::systemName(Placement::other(system)),
                               Placement::systemName(system),
                               Placement::placeName(Placement::placeOf(system, *p.otherSystemView)))
                    : tr("Este recuadro queda vacío en el %1").arg(Placement::systemName(system));
            result.push_back({p.place, -1, text});
            continue;
        }
        // Repeats are told by their text, within one place only. Three missing visible edges give
        // one sentence, tied to the index of the first such mark, while the same mistake in
        // another place is said again.
        std::set<QString> said;
        const View view = Placement::viewAt(system, p.place);
        for (std::size_t i = 0; i < p.grade.marks.size(); ++i) {
            const QString text = sentenceFor(p.grade.marks[i], view);
            if (!text.isEmpty() && said.insert(text).second)
                result.push_back({p.place, int(i), text});
        }
    }
    return result;
}
