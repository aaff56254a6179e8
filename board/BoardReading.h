#pragma once

#include "model/BoardModel.h"
#include "model/Diagnosis.h"

#include <array>

class TAnimatedZovoZad;

namespace BoardReading {

// What lies on the board now: for each panel the tile whose corner is exactly on the panel's,
// the tile let go beside it, and which tiles show the same drawing (ViewDrawing). Tile i shows
// view i.
Placement placement(const std::array<TAnimatedZovoZad*, BoardModel::ViewCount>& tiles);

} // namespace BoardReading
