#pragma once

#include <QBrush>
#include <QPainter>
#include <QPointF>

// Draws boxes and wedges in isometric projection: x to the right-front, y to the left-front,
// z upwards, one unit = scale pixels.
class IsoPainter {
public:
    IsoPainter(QPainter& painter, QPointF origin, double scale);

    QPointF project(double x, double y, double z) const;
    // A box from (x, y, z) with sizes (w, d, h); top, left-front and right-front faces.
    void box(double x, double y, double z, double w, double d, double h, const QBrush& top,
             const QBrush& left, const QBrush& right);
    // A wedge over the box's footprint whose top slopes from height h at y = 0 down to 0 at y = d.
    void wedge(double x, double y, double z, double w, double d, double h, const QBrush& slope,
               const QBrush& side);

private:
    void face(std::initializer_list<QPointF> points, const QBrush& brush);
    QPainter& painter_;
    QPointF origin_;
    double scale_;
};
