/*
 * Works out a whole exercise in the constructor and afterwards only answers questions about it.
 * The constructor settles the three places, solves their views, picks what is asked and, for a
 * view to complete, the strokes left in it. The other methods read those results, and
 * ExerciseGrade compares drawings with solution and solutionOf. asked_ holds at least one place
 * whatever the kind, which the calls to front() rely on.
 */
#include "Exercise.h"

#include "ViewName.h"
#include "ViewSolution.h"

#include "sheets/Mesh.h"

#include <QCoreApplication>

#include <algorithm>

using Placement::Place;
using Placement::View;

Exercise::Exercise(Kind kind, const SolidModel& model, const QString& name,
                   Placement::System system, int choice)
    : kind_(kind), model_(model), name_(name), system_(system) {
    // The perfil that sits to the right of the alzado in either system: the left side view in
    // the European one, the right side view in the American one.
    const View perfil = Placement::viewAt(system, Place::Right);
    const Mesh mesh = Mesh::build(model);
    for (View view : {View::Front, View::Top, perfil}) {
        places_.push_back(Placement::placeOf(system, view));
        // A place can hold a different view in the other system, as the right one does with the
        // perfil, so the views of both systems are solved; the count check avoids solving one
        // twice.
        for (Placement::System s : {system, Placement::other(system)}) {
            const View there = Placement::viewAt(s, places_.back());
            if (!solutions_.count(there))
                solutions_[there] = ViewSolution::of(mesh, there);
        }
    }
    // Choice 4 and choice -4 both give 4 % 3 = 1, the planta.
    const std::size_t pick = std::size_t(std::abs(choice)) % places_.size();
    if (kind == Kind::ThreeViews)
        asked_ = places_;
    else
        asked_ = {places_[pick]};
    if (kind == Kind::MissingLines) {
        const std::vector<Stroke> all = solution(asked_.front()).strokes();
        // Every third line taken away, at least one.
        for (std::size_t i = 0; i < all.size(); ++i) {
            // With choice 1 and seven strokes, the strokes at 2 and 5 are left out, since 3 and 6
            // divide by 3.
            if ((i + std::size_t(std::abs(choice))) % 3 != 0)
                kept_.push_back(all[i]);
        }
        // With choice 1 and two strokes the remainders are 1 and 2, so the loop kept both and the
        // last one goes instead.
        if (kept_.size() == all.size())
            kept_.pop_back();
    }
}

bool Exercise::isAsked(Place place) const {
    return std::find(asked_.begin(), asked_.end(), place) != asked_.end();
}

std::vector<Stroke> Exercise::shown(Place place) const {
    // This test comes first because the final line gives nothing for an asked place.
    if (kind_ == Kind::MissingLines && isAsked(place))
        return kept_;
    const bool given = kind_ != Kind::ThreeViews &&
                       std::find(places_.begin(), places_.end(), place) != places_.end();
    return given && !isAsked(place) ? solution(place).strokes() : std::vector<Stroke>{};
}

std::vector<Place> Exercise::drawable() const {
    std::vector<Place> result = asked_;
    if (kind_ == Kind::MissingLines)
        return result;
    for (Place place : asked_) {
        // The place where the other system puts this asked view; it is left out when a given view
        // already occupies it.
        const Place elsewhere =
            Placement::placeOf(Placement::other(system_), Placement::viewAt(system_, place));
        const bool taken = std::find(places_.begin(), places_.end(), elsewhere) != places_.end();
        if (!taken || (kind_ == Kind::ThreeViews && !isAsked(elsewhere)))
            result.push_back(elsewhere);
    }
    // std::unique drops only neighbouring repeats, so the sort has to come first; it also sets the
    // order in which ExerciseGrade lists the places.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

const LineWork& Exercise::solution(Place place) const {
    return solutionOf(Placement::viewAt(system_, place));
}

const LineWork& Exercise::solutionOf(View view) const {
    // at() throws std::out_of_range for a view the constructor did not solve.
    return solutions_.at(view);
}

QString Exercise::kindName(Kind kind) {
    switch (kind) {
    case Kind::MissingView:
        return QCoreApplication::translate("Exercise", "La vista que falta");
    case Kind::ThreeViews:
        return QCoreApplication::translate("Exercise", "Las tres vistas");
    case Kind::MissingLines:
        break;
    }
    return QCoreApplication::translate("Exercise", "Las líneas que faltan");
}

QString Exercise::statement() const {
    const QString system = Placement::systemName(system_);
    const QString view = ViewName::withArticle(Placement::viewAt(system_, asked_.front()));
    switch (kind_) {
    case Kind::MissingView:
        // The two-argument arg fills both markers in one pass, so the text put in for %1 is not
        // searched for %2.
        return QCoreApplication::translate("Exercise", "Dibuja %1 en su sitio (%2).")
            .arg(view, system);
    case Kind::ThreeViews:
        return QCoreApplication::translate(
                   "Exercise", "Dibuja el alzado, la planta y %1, cada una en su sitio (%2).")
            .arg(ViewName::withArticle(Placement::viewAt(system_, Place::Right)), system);
    case Kind::MissingLines:
        break;
    }
    return QCoreApplication::translate("Exercise", "Completa %1: le faltan líneas (%2).")
        .arg(view, system);
}
