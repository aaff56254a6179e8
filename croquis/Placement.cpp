/*
 * Translates between places on the board and views by way of one table of six views per system.
 * viewAt indexes the table and placeOf searches it, so the two are inverses as long as a table
 * holds each view once.
 */
#include "Placement.h"

#include "ViewSolution.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const std::array<SheetMaker::View, 6>& viewsOf(Placement::System system) {
    return system == Placement::System::European ? SheetMaker::FirstAngle : SheetMaker::ThirdAngle;
}

} // namespace

Placement::View Placement::viewAt(System system, Place place) {
    // The place's number is the index, so the order of Place and that of both tables must change
    // together.
    return viewsOf(system)[std::size_t(place)];
}

Placement::Place Placement::placeOf(System system, View view) {
    const auto& views = viewsOf(system);
    // The view must be in the table: a failed search would give 6, which is no Place.
    return Place(std::find(views.begin(), views.end(), view) - views.begin());
}

Placement::System Placement::other(System system) {
    return system == System::European ? System::American : System::European;
}

QSize Placement::boxAt(const SolidModel& model, Place place) {
    // Either table would do for the size; the European one is taken.
    return ViewSolution::boxOf(model, viewAt(System::European, place));
}

QString Placement::systemName(System system) {
    return system == System::European
               ? QCoreApplication::translate("Placement", "sistema europeo")
               : QCoreApplication::translate("Placement", "sistema americano");
}

QString Placement::placeName(Place place) {
    switch (place) {
    case Place::Above:
        return QCoreApplication::translate("Placement", "encima del alzado");
    case Place::Left:
        return QCoreApplication::translate("Placement", "a la izquierda del alzado");
    case Place::Centre:
        return QCoreApplication::translate("Placement", "en el centro");
    case Place::Right:
        return QCoreApplication::translate("Placement", "a la derecha del alzado");
    case Place::FarRight:
        return QCoreApplication::translate("Placement", "a la derecha del todo");
    case Place::Below:
        // Below shares the final return, so every path gives a name.
        break;
    }
    return QCoreApplication::translate("Placement", "debajo del alzado");
}
