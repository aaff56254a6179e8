/*
 * Projects the corners of a solid to the screen and fills only the faces turned to the viewer.
 * There is no depth test, so callers must paint farther solids first. Outlines come from the pen
 * the caller set.
 */
#include "IsoPainter.h"

#include <QPolygonF>

#include <cmath>

IsoPainter::IsoPainter(QPainter& painter, QPointF origin, double scale)
    : painter_(painter), origin_(origin), scale_(scale) {}

// At scale 15, one unit of x moves a point about 13 pixels right and 7.5 down, and one unit of z
// lifts it 15.
QPointF IsoPainter::project(double x, double y, double z) const {
    const double c = std::cos(M_PI / 6.0);
    const double s = std::sin(M_PI / 6.0);
    return origin_ + QPointF((x - y) * c * scale_, ((x + y) * s - z) * scale_);
}

void IsoPainter::face(std::initializer_list<QPointF> points, const QBrush& brush) {
    painter_.setBrush(brush);
    painter_.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

void IsoPainter::box(double x, double y, double z, double w, double d, double h, const QBrush& top,
                     const QBrush& left, const QBrush& right) {
    const double x1 = x + w, y1 = y + d, z1 = z + h;
    face({project(x, y, z1), project(x1, y, z1), project(x1, y1, z1), project(x, y1, z1)}, top);
    face({project(x, y1, z), project(x1, y1, z), project(x1, y1, z1), project(x, y1, z1)}, left);
    face({project(x1, y, z), project(x1, y1, z), project(x1, y1, z1), project(x1, y, z1)}, right);
}

void IsoPainter::wedge(double x, double y, double z, double w, double d, double h,
                       const QBrush& slope, const QBrush& side) {
    const double x1 = x + w, y1 = y + d;
    // The slope meets the floor at y1, so there is no left-front face and the side is a triangle.
    face({project(x, y, z + h), project(x1, y, z + h), project(x1, y1, z), project(x, y1, z)},
         slope);
    face({project(x1, y, z), project(x1, y1, z), project(x1, y, z + h)}, side);
}
