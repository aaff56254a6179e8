#pragma once

#include "model/BoardModel.h"

#include <array>
#include <cstdint>

class BoardPanel;
class RedFrames;
class TAnimatedZovoZad;

// The board's side of moving views with the pointer: the move handler lights the panel under the
// centre of a view and stops every glide, the release handler snaps a view let go over the lit
// square onto its panel or sends it gliding home, and a move over the bare board restarts the
// glides of the views not placed. The tile itself follows the pointer while it is pressed.
class DragHandlers {
public:
    using Tiles = std::array<TAnimatedZovoZad*, BoardModel::ViewCount>;
    using Panels = std::array<BoardPanel*, BoardModel::ViewCount>;
    // The glide period of a view on its way home.
    static constexpr std::uint16_t HomeInterval = 10;

    // The arrays are the board's own and may be filled later.
    DragHandlers(const Tiles& tiles, const Panels& panels, RedFrames& redFrames);

    // Binds the move handler to a tile; a correction unbinds it, an opening binds it again.
    void bindMove(TAnimatedZovoZad* tile);
    // Binds the release handler, for the whole run.
    void bindRelease(TAnimatedZovoZad* tile);
    void almovermouse(TAnimatedZovoZad* sender);
    void alSoltarmouse(TAnimatedZovoZad* sender);
    void FormMouseMove();
    // Every panel back to its resting colour, and the red frames gone.
    void RestaurarPaneles();

    int PanelSel() const { return panelSel_; }
    std::int32_t PuntoX() const { return puntoX_; }
    std::int32_t PuntoY() const { return puntoY_; }

private:
    void computeCentre(const TAnimatedZovoZad* tile);

    const Tiles& tiles_;
    const Panels& panels_;
    RedFrames& redFrames_;
    std::int32_t puntoX_ = 0;
    std::int32_t puntoY_ = 0;
    std::int32_t panelSel_ = 0;
};
