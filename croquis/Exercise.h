#pragma once

#include "LineWork.h"
#include "Placement.h"

#include "sheets/SolidModel.h"

#include <QString>

#include <map>
#include <vector>

// One drawing exercise on a block model, placed in one system: the places whose views are
// given, the ones the pupil draws, and for each view its lines.
class Exercise {
public:
    enum class Kind {
        MissingView, // "La vista que falta": two views given, the third drawn in its place
        ThreeViews,  // "Las tres vistas": alzado, planta and a perfil from the picture alone
        MissingLines // "Las líneas que faltan": a view with some of its lines taken away
    };
    static constexpr int Kinds = 3;

    // choice: which view is asked or which lines are taken away, any whole number.
    Exercise(Kind kind, const SolidModel& model, const QString& name, Placement::System system,
             int choice);

    Kind kind() const { return kind_; }
    const SolidModel& model() const { return model_; }
    const QString& name() const { return name_; }
    Placement::System system() const { return system_; }
    // The three places of the exercise's views: alzado, planta and perfil.
    const std::vector<Placement::Place>& places() const { return places_; }
    const std::vector<Placement::Place>& asked() const { return asked_; }
    bool isAsked(Placement::Place place) const;
    // The lines shown in a place: a given view whole, or what is left of a view to complete.
    std::vector<Stroke> shown(Placement::Place place) const;
    // Where the pupil may draw: the asked places, and where the other system puts those views.
    std::vector<Placement::Place> drawable() const;
    // The lines of the view that goes in a place in this system.
    const LineWork& solution(Placement::Place place) const;
    // The lines of a view, wherever it goes.
    const LineWork& solutionOf(Placement::View view) const;
    // What the pupil is asked, in a sentence for the screen.
    QString statement() const;
    static QString kindName(Kind kind);

private:
    Kind kind_;
    SolidModel model_;
    QString name_;
    Placement::System system_;
    std::vector<Placement::Place> places_;
    std::vector<Placement::Place> asked_;
    std::vector<Stroke> kept_; // of a view to complete, the lines shown
    std::map<Placement::View, LineWork> solutions_;
};
