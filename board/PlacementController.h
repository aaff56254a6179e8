#pragma once

#include "controls/TAnimatedZovoZad.h"
#include "model/BoardModel.h"
#include "model/SquareNavigation.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class BoardPanel;
class Outline;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Placing views without dragging them. A click on a view (press and release without moving it
// further than a drag needs to start) picks it up, after the release has had its usual effects; a
// click on a square then carries the view there and lets it go exactly as a pupil's drag would,
// so the board's own handlers give every effect of a drop, in their order; a click elsewhere, or
// Escape, puts it back. With the keyboard, Space or Enter on a focused view picks it up and
// lights a free square, the arrow keys move the light across the crosses as they lie, and Space
// or Enter puts the view down there. Nothing is offered once the deal is corrected: clicks on
// squares are passed on instead, for the red frames to explain themselves.
class PlacementController : public QObject {
    Q_OBJECT

public:
    using Tiles = std::array<TAnimatedZovoZad*, BoardModel::ViewCount>;
    using Panels = std::array<BoardPanel*, BoardModel::ViewCount>;

    // Watches the board and its controls for clicks and keys; the arrays are the board's own and
    // may be filled later. `corrected` tells whether the deal on the board has been corrected.
    PlacementController(QWidget* board, const Tiles& tiles, const Panels& panels,
                        std::function<bool()> corrected);

    // A tile the board has just made: reached by Tab after the buttons, watched for clicks.
    void adopt(TAnimatedZovoZad* tile);
    // Tab goes through the views in the order of their home slots, after `before`.
    void orderTabs(QWidget* before);
    // Puts a picked-up view back where it lies, unmarked.
    void drop();
    TAnimatedZovoZad* held() const { return held_; }
    int litSquare() const { return lit_; }

signals:
    // A plain click on a square that placed nothing, as on a corrected board.
    void squareClicked(int square);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool tileEvent(TAnimatedZovoZad* tile, QEvent* event);
    bool boardClick(QWidget* widget, QMouseEvent* event);
    bool tileKey(TAnimatedZovoZad* tile, QKeyEvent* event);
    void tileClicked(TAnimatedZovoZad* tile);
    void pickUp(TAnimatedZovoZad* tile);
    void light(int square);
    void unlight();
    void placeOn(int square);
    void carry(TAnimatedZovoZad* tile, const QPoint& corner);
    void stepLight(SquareNavigation::Step step);
    int freeSquare() const;
    // The square under the tile's centre, 0 when none.
    int squareOf(const TAnimatedZovoZad* tile) const;
    void describeHold();

    QWidget* board_;
    const Tiles& tiles_;
    const Panels& panels_;
    std::function<bool()> corrected_;
    Outline* heldMark_;
    Outline* target_;
    QPointer<TAnimatedZovoZad> held_;
    // What the held view's description said before, to give it back when it is put back.
    QString heldDescription_;
    int lit_ = 0;
    // Where the tile last pressed lay then, to tell a click from a drag.
    QPointer<TAnimatedZovoZad> pressed_;
    QPoint pressedAt_;
    bool carrying_ = false;
};
