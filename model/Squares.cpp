#include "model/Squares.h"

#include "model/BoardModel.h"

#include <QCoreApplication>

#include <array>
#include <cassert>

namespace {

using Squares::View;

constexpr int CrossSize = BoardModel::ViewCount / 2;

// Top, the row from left to right, bottom. First angle shows each view on the side opposite the
// one it is seen from; third angle on the same side.
constexpr std::array<View, CrossSize> European{View::Below, View::Right, View::Front,
                                               View::Left,  View::Rear,  View::Above};
constexpr std::array<View, CrossSize> American{View::Above, View::Left, View::Front,
                                               View::Right, View::Rear, View::Below};

constexpr std::array<const char*, 6> Names{
    QT_TRANSLATE_NOOP("Squares", "la vista desde arriba (planta)"),
    QT_TRANSLATE_NOOP("Squares", "la vista desde abajo"),
    QT_TRANSLATE_NOOP("Squares", "la vista desde la izquierda"),
    QT_TRANSLATE_NOOP("Squares", "la vista desde la derecha"),
    QT_TRANSLATE_NOOP("Squares", "el alzado"),
    QT_TRANSLATE_NOOP("Squares", "la vista posterior"),
};

std::size_t placeInCross(int square) {
    assert(square >= 1 && square <= BoardModel::ViewCount);
    return static_cast<std::size_t>((square - 1) % CrossSize);
}

} // namespace

namespace Squares {

Cross crossOf(int square) {
    return square <= CrossSize ? Cross::European : Cross::American;
}

View viewOf(int square) {
    const auto& layout = crossOf(square) == Cross::European ? European : American;
    return layout[placeInCross(square)];
}

QString viewName(View view) {
    return QCoreApplication::translate("Squares", Names[static_cast<std::size_t>(view)]);
}

} // namespace Squares
