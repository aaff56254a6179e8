/*
 * Builds the icon once, in the constructor, as a list of closed paths with colours, and gives it
 * out either through a QPainter or as SVG text. Both outputs walk the list in order, so a later
 * shape covers an earlier one: the background must stay first.
 */
#include "ProgramIcon.h"

#include "model/BoardModel.h"

#include <QPainter>
#include <QPen>

namespace {

const QColor kOutline(40, 40, 40);
constexpr double kOutlineWidth = 6;

// An invalid colour's name would read as black, so it needs its own word.
QString colorText(const QColor& color) {
    return color.isValid() ? color.name() : QStringLiteral("none");
}

// SVG path data of a path made of lines and cubic curves, as QPainterPath holds them.
QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = QStringLiteral("%1 %2 ").arg(e.x).arg(e.y);
        // A new subpath first closes the one before it. A cubic is held as one curve element and
        // two data elements, so C takes the first point and the last branch adds the other two. A
        // square view gives "M40 176 L84 176 L84 220 L40 220 L40 176 Z".
        if (e.isMoveTo())
            data += (i > 0 ? QStringLiteral("Z M") : QStringLiteral("M")) + point;
        else if (e.isLineTo())
            data += QStringLiteral("L") + point;
        else if (e.isCurveTo())
            data += QStringLiteral("C") + point;
        else
            data += point;
    }
    return data + QStringLiteral("Z");
}

} // namespace

ProgramIcon::ProgramIcon() {
    const QColor board = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero));
    QPainterPath background;
    background.addRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    add(background, board, board.darker(150), 4);

    // A cube in isometric view: top, left-front and right-front faces.
    addPolygon({{128, 28}, {183.4, 60}, {128, 92}, {72.6, 60}}, QColor(250, 220, 60));
    // Every edge of the cube is 64 units long: a slanted one goes 64 * cos 30° = 55.4 across and
    // 32 down, hence 128 + 55.4 = 183.4.
    addPolygon({{72.6, 60}, {128, 92}, {128, 156}, {72.6, 124}}, QColor(60, 170, 70));
    addPolygon({{128, 92}, {183.4, 60}, {183.4, 124}, {128, 156}}, QColor(240, 140, 40));

    // Three views below it, the middle one framed in red as a chosen tile is.
    for (const double left : {40.0, 106.0, 172.0}) {
        QPainterPath view;
        view.addRect(QRectF(left, 176, 44, 44));
        // Comparing doubles is exact here, as left is a copy of the same literal.
        add(view, Qt::white, left == 106.0 ? QColor(Qt::red) : kOutline, kOutlineWidth);
    }
}

void ProgramIcon::add(const QPainterPath& path, const QColor& fill, const QColor& stroke,
                      double width) {
    shapes_.append({path, fill, stroke, width});
}

void ProgramIcon::addPolygon(std::initializer_list<QPointF> points, const QColor& fill) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    add(path, fill, kOutline, kOutlineWidth);
}

void ProgramIcon::paint(QPainter& painter, int size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The cast avoids an integer division, which would give 0 below 256. At size 64 the factor is
    // 0.25 and the outline is 1.5 pixels wide.
    painter.scale(double(size) / Units, double(size) / Units);
    for (const Shape& shape : shapes_) {
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine,
                                                     Qt::RoundCap, Qt::RoundJoin)
                                              : QPen(Qt::NoPen));
        painter.drawPath(shape.path);
    }
    painter.restore();
}

QByteArray ProgramIcon::svg() const {
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                       .arg(Units);
    for (const Shape& shape : shapes_) {
        text += QStringLiteral("  <path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
                               "stroke-linejoin=\"round\"/>\n")
                    .arg(pathData(shape.path), colorText(shape.fill), colorText(shape.stroke))
                    .arg(shape.strokeWidth);
    }
    return (text + QStringLiteral("</svg>\n")).toUtf8();
}
