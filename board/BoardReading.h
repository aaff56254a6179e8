#pragma once

#include "model/BoardModel.h"
#include "model/Diagnosis.h"

#include <array>

class TAnimatedZovoZad;

namespace BoardReading {

// What lies on the board now: for each panel the tile whose corner is exactly on the panel's,
// and which tiles show identical pictures, pixel for pixel. Tile i shows view i.
Placement placement(const std::array<TAnimatedZovoZad*, BoardModel::ViewCount>& tiles);

} // namespace BoardReading
