#pragma once

#include "Projector.h"

#include <QColor>
#include <QImage>
#include <QLineF>

class Mesh;

// The shaded picture of an object that goes beside its cross. The eye looks from the front, from
// one side and from high enough above that every slope, whichever way it goes down, shows as a
// face and never edge-on; of the two front corners it takes the one that shows more of the
// slopes. An arrow marked "A" points at the front face along the front view, a key names the
// faces' colours after the views that show them, and the symbol of the cross's projection system
// stands on the right.
class Picture {
public:
    static constexpr int Width = 200;
    static constexpr int Height = 97;
    static const QColor Arrow;

    struct Layout {
        Projector::Basis basis;
        double scale = 1; // picture pixels per model unit
        QPointF origin;   // where the model's (0, 0, 0) lands
        QLineF arrow;     // from the tail to the tip, which touches the front face
    };

    static Layout layoutFor(const Mesh& mesh);
    // The colour of a face turned that way, as the pictures shade it.
    static QColor faceColor(const Vec3& normal);
    // lane: the memory to draw in (none: its own).
    static QImage draw(const Mesh& mesh, bool firstAngle, Workspace::Lane* lane = nullptr);
};
