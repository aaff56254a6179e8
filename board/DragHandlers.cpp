/*
 * Carries a view from drag to drop. Each move of a pressed tile recomputes its centre, lights the
 * panel under it and remembers that panel's number; the release reads the number back to decide
 * between snapping and gliding home. The centre and the number are shared by both handlers, so a
 * release relies on the moves before it.
 */
#include "board/DragHandlers.h"

#include "board/BoardGeometry.h"
#include "board/PlaceNames.h"
#include "board/RedFrames.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/BoardPanel.h"

#include <QCoreApplication>

DragHandlers::DragHandlers(const Tiles& tiles, const Panels& panels, RedFrames& redFrames)
    : tiles_(tiles), panels_(panels), redFrames_(redFrames) {}

void DragHandlers::bindMove(TAnimatedZovoZad* tile) {
    // The handler captures this object, so it must outlive the tile's use of the callback.
    tile->OnMouseMove = [this](TAnimatedZovoZad* sender, Qt::KeyboardModifiers, int, int) {
        almovermouse(sender);
    };
}

void DragHandlers::bindRelease(TAnimatedZovoZad* tile) {
    tile->OnMouseUp = [this](TAnimatedZovoZad* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                             int) { alSoltarmouse(sender); };
}

void DragHandlers::computeCentre(const TAnimatedZovoZad* tile) {
    // The centre decides the square, not the pointer: a tile 100 wide at x 20 gives 70.
    puntoX_ = tile->x() + tile->width() / 2;
    puntoY_ = tile->y() + tile->height() / 2;
}

void DragHandlers::almovermouse(TAnimatedZovoZad* sender) {
    computeCentre(sender);
    // Frames go; each panel then gets its final colour once, so an unchanged panel never
    // repaints during a drag.
    redFrames_.hideAll();
    // Stays 0 when the centre is in no square, which the release handler takes as outside.
    panelSel_ = 0;
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const bool lit = BoardModel::insideSquare(k, puntoX_, puntoY_);
        if (lit)
            panelSel_ = k;
        panels_[std::size_t(k - 1)]->setColor(
            BoardGeometry::colour(lit ? BoardModel::ColorLit : BoardModel::ColorTablero));
    }
    for (TAnimatedZovoZad* tile : tiles_) {
        if (tile)
            tile->setInterval(0);
    }
}

void DragHandlers::alSoltarmouse(TAnimatedZovoZad* sender) {
    if (panelSel_ < 1 || panelSel_ > BoardModel::ViewCount) {
        PlaceNames::tell(sender, QCoreApplication::translate("TForm1", "Fuera de los cuadros"));
        return;
    }
    computeCentre(sender);
    sender->setAccepted(false);
    // Tested again with the tile's present centre, since the remembered panel dates from the last
    // move handled.
    if (BoardModel::insideSquare(panelSel_, puntoX_, puntoY_)) {
        BoardPanel* panel = panels_[std::size_t(panelSel_ - 1)];
        // The corners must coincide exactly, because BoardReading::placement counts a tile as on a
        // square only then.
        sender->move(panel->pos());
        panel->hide();
        sender->setAccepted(true);
        PlaceNames::describe(sender, panelSel_);
        sender->update();
        sender->setInterval(0);
    }
    if (!sender->Accepted()) {
        sender->setInterval(HomeInterval);
        PlaceNames::describe(sender, 0);
    }
}

void DragHandlers::FormMouseMove() {
    for (TAnimatedZovoZad* tile : tiles_) {
        if (tile && !tile->Accepted())
            tile->setInterval(HomeInterval);
    }
}

void DragHandlers::RestaurarPaneles() {
    // Panels are used without a null test, unlike the tiles, so the array must be full by now.
    for (BoardPanel* panel : panels_)
        panel->setColor(BoardGeometry::colour(BoardModel::ColorTablero));
    redFrames_.hideAll();
}
