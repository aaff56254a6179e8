#pragma once

#include "Projector.h"

#include <QImage>
#include <QLineF>
#include <QPoint>

#include <vector>

// The line work of one view: the seen and hidden stretches of its edges merged into maximal runs
// along each line of the picture, a seen run taking its place from any hidden one on the same
// line. Hidden runs are dashed in step with the picture's pixel grid, so that pieces of one line
// never fill each other's gaps; two drawings compare by their lines, not by their pixels.
class Drawing {
public:
    // Along a hidden run's main axis, pixels lit then pixels left blank.
    static constexpr int DashOn = 3;
    static constexpr int DashOff = 2;
    static const QColor Ink;

    explicit Drawing(const std::vector<Projector::Stretch>& stretches);

    const std::vector<QLineF>& visible() const { return visible_; }
    const std::vector<QLineF>& hidden() const { return hidden_; }

    // Hidden runs thin and dashed, visible runs thick and solid over them.
    void paint(QImage& image) const;
    // The same lines, within a pixel, whatever the pieces or the order they came in.
    bool sameAs(const Drawing& other) const;

    // The pixels a thin line along the run passes through, one per step along its main axis.
    static std::vector<QPoint> pixelsAlong(const QLineF& run);
    // Whether a dash lights a pixel of a hidden run: fixed by the picture's coordinates, so runs
    // on one line are always in step.
    static bool dashLights(const QLineF& run, const QPoint& pixel);

private:
    std::vector<QLineF> visible_;
    std::vector<QLineF> hidden_;
};
