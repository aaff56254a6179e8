#pragma once

#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"

#include "ModalDriver.h"

#include <QTest>

#include <memory>

// A main window as a pupil gets it: the start-up information dialog answered, then shown.
// Pointer input goes through the window so that Qt routes it as for a real mouse.
class BoardFixture {
public:
    BoardFixture();

    TForm1& form() { return *form_; }
    QWindow* window() const { return form_->windowHandle(); }
    ModalDriver& driver() { return driver_; }

    // Stops every glide so that tiles stay where a test puts them.
    void freezeTiles();
    // Puts tile i with its top-left corner at p.
    void place(int i, QPoint p);
    // Centre of tile i in window coordinates.
    QPoint centreOf(int i) const;
    // Presses the left button at p and carries it along the given points.
    void press(QPoint p);
    void moveTo(QPoint p);
    void release(QPoint p);
    void hover(QPoint p);
    QRgb pixelAt(QPoint p) const;

private:
    ModalDriver driver_;
    std::unique_ptr<TForm1> form_;
};
