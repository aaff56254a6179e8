/*
 * Translates each mistake to its record code and its display label, and a code back to its
 * mistake, all through one table.
 */
#include "model/Mistake.h"

#include <array>

namespace {

struct Names {
    Mistake mistake;
    const char* code;
    const char* label;
};

// namesOf uses the enum value as an index, so the rows must stand in the order of the enum:
// OtherCross has value 1 and needs row 1.
constexpr std::array<Names, Mistakes::Count> Table{{
    {Mistake::Empty, "vacio", "Cuadro vacío"},
    {Mistake::OtherCross, "otra_cruz", "Vista de la otra cruz"},
    {Mistake::PlanAndBelow, "planta_inferior", "Planta e inferior cambiadas"},
    {Mistake::LeftAndRight, "laterales", "Laterales cambiadas"},
    {Mistake::FrontAndRear, "alzado_posterior", "Alzado y posterior cambiadas"},
    {Mistake::OtherView, "otra_vista", "Otra vista de la misma cruz"},
    {Mistake::OffCentre, "descentrada", "Vista mal colocada en el cuadro"},
}};

const Names& namesOf(Mistake mistake) {
    return Table[static_cast<std::size_t>(mistake)];
}

} // namespace

QString Mistakes::code(Mistake mistake) {
    return QString::fromLatin1(namesOf(mistake).code);
}

// Matches exactly, case included; an empty or unknown code gives nothing.
std::optional<Mistake> Mistakes::fromCode(QStringView code) {
    for (const Names& names : Table)
        if (code == QLatin1String(names.code))
            return names.mistake;
    return std::nullopt;
}

QString Mistakes::label(Mistake mistake) {
    return QString::fromUtf8(namesOf(mistake).label);
}
