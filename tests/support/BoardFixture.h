#pragma once

#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"

#include "ModalDriver.h"
#include "ScriptedRandom.h"

#include <QTest>

#include <memory>

// A main window as a pupil gets it: the start-up information dialog answered, then shown.
// Pointer input goes through the window so that Qt routes it as for a real mouse. The deal is
// fixed: every draw answers 0, so view i rests in home slot i + 1 and view 12 in slot 1, and
// every glide step is 10 pixels.
class BoardFixture {
public:
    // Settings start empty unless a test goes on from an earlier window's.
    enum Settings { FreshSettings, KeepSettings };
    explicit BoardFixture(Settings settings = FreshSettings);

    // Home slot of view i in the fixed deal.
    static int fixedSlot(int view) { return view % 12 + 1; }

    TForm1& form() { return *form_; }
    QWindow* window() const { return form_->windowHandle(); }
    ModalDriver& driver() { return driver_; }
    // The window's generator. Tiles draw from it on every glide step: freeze them before
    // scripting a deal.
    ScriptedRandom& random() { return random_; }
    // Draws that make the next shuffle put every view i in home slot i.
    static QList<int> identityDeal() { return {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}; }

    // Stops every glide so that tiles stay where a test puts them.
    void freezeTiles();
    // Runs tile i's glide step by step, as its timer would, until it rests at its destination;
    // false when it has not arrived within a generous number of steps.
    bool glide(int i);
    // Puts tile i with its top-left corner at p.
    void place(int i, QPoint p);
    // Centre of tile i in window coordinates.
    QPoint centreOf(int i) const;
    // Presses the left button at p and carries it along the given points.
    void press(QPoint p);
    void moveTo(QPoint p);
    void release(QPoint p);
    void hover(QPoint p);
    // Carries tile i by its centre through the given top-left corners, then lets go there.
    void drag(int i, const QList<QPoint>& corners);
    QRgb pixelAt(QPoint p) const;
    // Writes into the folder a sheet of twelve views in plain colours, hoja.bmp, and returns its
    // path; `twins` gives view 7 the picture of view 6, as a hand-made sheet may draw the same
    // plan in both crosses.
    static QString writePlainSheet(const QString& folder, bool twins = false);
    // Opens the sheet through "&Abrir" and its file dialog.
    void open(const QString& sheet);

private:
    ScriptedRandom random_;
    ModalDriver driver_;
    std::unique_ptr<TForm1> form_;
};
