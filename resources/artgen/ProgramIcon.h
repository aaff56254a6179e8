#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QVector>

class QPainter;

// The program's icon for desktops and the window: an object drawn in isometric view above three
// of its views. Kept as plain shapes on a 256-unit square, so that the same drawing gives the
// pixels at every size and the scalable SVG file.
class ProgramIcon {
public:
    static constexpr int Units = 256;

    ProgramIcon();
    // Draws the icon into a square of side size pixels at the painter's origin.
    void paint(QPainter& painter, int size) const;
    QByteArray svg() const;

private:
    struct Shape {
        QPainterPath path;
        QColor fill;   // invalid: not filled
        QColor stroke; // invalid: no outline
        double strokeWidth;
    };
    void add(const QPainterPath& path, const QColor& fill, const QColor& stroke, double width);
    void addPolygon(std::initializer_list<QPointF> points, const QColor& fill);
    QVector<Shape> shapes_;
};
