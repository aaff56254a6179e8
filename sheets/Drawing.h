#pragma once

#include "Projector.h"

#include <QImage>
#include <QLineF>

#include <vector>

// The line work of one view: the seen and hidden stretches of its edges merged into maximal runs
// along each line of the picture, a seen run taking its place from any hidden one on the same
// line, and the centre lines of its round features. Hidden runs that go on into one another, as
// the facets of a curve do, are dashed as one path (LinePattern); two drawings compare by their
// lines, not by their pixels.
class Drawing {
public:
    static const QColor Ink;

    explicit Drawing(const std::vector<Projector::Stretch>& stretches,
                     std::vector<QLineF> centreLines = {});

    const std::vector<QLineF>& visible() const { return visible_; }
    const std::vector<QLineF>& hidden() const { return hidden_; }
    const std::vector<QLineF>& centreLines() const { return centre_; }

    // As the standard orders lines that coincide: centre lines thin under the hidden ones, thin
    // and dashed, and the seen ones thick and solid over both.
    void paint(QImage& image) const;
    // The same lines, within a pixel, whatever the pieces or the order they came in.
    bool sameAs(const Drawing& other) const;

private:
    std::vector<QLineF> visible_;
    std::vector<QLineF> hidden_;
    std::vector<QLineF> centre_;
};
