#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <vector>

// A view's picture read as a line drawing on paper, so that two views can be compared the way the
// sheet maker compares twin views: by where their lines lie, within the same tolerance, rather
// than pixel by pixel. The maker counts two drawings the same when every line's ends agree
// within one pixel; shading the lines onto the grid then moves their pixels by up to a pixel and
// changes their grey edges, but not how much ink lies near each point. So here: every 3 x 3 patch
// of one picture holds no more ink, channel by channel, lighter and darker apart, than the patch
// grown by the tolerance holds in the other, and the other way round. Identical pictures are the
// same drawing without reading any further.
class ViewDrawing {
public:
    // The sheet maker's twin tolerance, in pixels of the view.
    static constexpr int Tolerance = 1;

    explicit ViewDrawing(const QImage& picture);

    bool sameAs(const ViewDrawing& other) const;

private:
    // Ink per pixel: how far each channel lies above and below the paper's, six planes in all.
    static constexpr int Planes = 6;
    // Summed over the rectangle from the top-left corner, one row and column longer than the
    // picture, so that any patch's ink is four look-ups.
    using Sums = std::vector<int>;

    int inkIn(int plane, int x, int y, int radius) const;
    // Whether every patch of this picture finds its ink in the other.
    bool inkFoundIn(const ViewDrawing& other) const;

    QImage picture_;
    QRgb paper_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::array<Sums, Planes> sums_;
};
