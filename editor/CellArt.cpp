/*
 * Draws the cells of a block model as seen from above and builds the palette of cell kinds from
 * the same drawing. The grid position of a wedge's low side is turned into a direction vector,
 * from which both the shading and the arrow are computed. Icons go through the same paint function
 * as any other target, so palette and grid look alike. The number of a kind is its enum value, and
 * it serves as the button's id as well.
 */
#include "CellArt.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

using Cell = SolidModel::Cell;

// The two ends of the wedge shading; a cube is filled with the high colour alone, so it looks like
// the top of a slope.
const QColor kHigh(70, 90, 120);
const QColor kLow(215, 225, 240);

// The downhill direction of a wedge as seen from above: the back is up on the grid.
QPointF downhill(Cell cell) {
    // Widget coordinates grow downwards and the front row is at the bottom, so down to the front
    // is +y. Cells that have no slope get the zero vector.
    switch (cell) {
    case Cell::WedgeDownRight:
        return {1, 0};
    case Cell::WedgeDownLeft:
        return {-1, 0};
    case Cell::WedgeDownFront:
        return {0, 1};
    case Cell::WedgeDownBack:
        return {0, -1};
    default:
        return {0, 0};
    }
}

void paintWedge(QPainter& painter, const QRectF& r, QPointF down) {
    const QPointF c = r.center();
    // Half the cell's extent along the slope, so that the gradient runs from edge to edge. In a 30
    // by 30 cell that falls to the right it is (15, 0), from the left edge's middle to the right
    // edge's.
    const QPointF half(down.x() * r.width() / 2, down.y() * r.height() / 2);
    QLinearGradient slope(c - half, c + half);
    slope.setColorAt(0, kHigh);
    slope.setColorAt(1, kLow);
    painter.fillRect(r, slope);
    // The arrow, as the text format's letters point: downhill.
    const QPointF side(-down.y() * r.width() / 5, down.x() * r.height() / 5);
    // In that 30 by 30 cell the tip lies 10.5 right of the centre, the tail 9 left of it, and the
    // head's base 4.5 right of it, reaching 6 to either side.
    const QPointF tip = c + half * 0.7;
    const QPointF tail = c - half * 0.6;
    painter.setPen(QPen(Qt::black, std::max(1.0, r.width() / 16)));
    painter.drawLine(tail, tip);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - half * 0.4 + side);
    head.lineTo(tip - half * 0.4 - side);
    head.closeSubpath();
    painter.fillPath(head, Qt::black);
}

} // namespace

namespace CellArt {

void paint(QPainter& painter, const QRect& rect, Cell cell) {
    // The caller's pen and render hints come back at restore; an empty cell draws nothing, so the
    // background shows through.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    if (cell == Cell::Cube)
        painter.fillRect(r, kHigh);
    else if (cell != Cell::Empty)
        paintWedge(painter, r, downhill(cell));
    painter.restore();
}

QIcon icon(Cell cell) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paint(painter, pixmap.rect(), cell);
    painter.setPen(Qt::gray);
    // A one pixel outline covers one pixel more than the rectangle's width and height, so the
    // frame is made one smaller to stay inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

Cell kind(int number) {
    // The number is cast without a check: callers have to pass the value of an existing kind.
    return Cell(number);
}

int numberOf(Cell cell) {
    return int(cell);
}

QString name(Cell cell) {
    switch (cell) {
    case Cell::Empty:
        // Leaves the switch for the last return, which also serves a value outside the enum.
        break;
    case Cell::Cube:
        return QCoreApplication::translate("CellArt", "Cubo");
    case Cell::WedgeDownRight:
        return QCoreApplication::translate("CellArt", "Cuña que baja hacia la derecha");
    case Cell::WedgeDownLeft:
        return QCoreApplication::translate("CellArt", "Cuña que baja hacia la izquierda");
    case Cell::WedgeDownFront:
        return QCoreApplication::translate("CellArt", "Cuña que baja hacia delante");
    case Cell::WedgeDownBack:
        return QCoreApplication::translate("CellArt", "Cuña que baja hacia atrás");
    }
    return QCoreApplication::translate("CellArt", "Vacía");
}

void fillPalette(QWidget* palette, QButtonGroup* group) {
    auto* row = new QHBoxLayout(palette);
    row->setContentsMargins(0, 0, 0, 0);
    // Relies on the kinds being numbered without gaps from 0, with WedgeDownBack the last; a kind
    // added after it would get no button.
    for (int number = 0; number <= numberOf(Cell::WedgeDownBack); ++number) {
        const Cell cell = kind(number);
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("kind%1").arg(number));
        button->setCheckable(true);
        button->setIcon(icon(cell));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(name(cell)).arg(number));
        button->setAccessibleName(name(cell));
        group->addButton(button, number);
        row->addWidget(button);
    }
    group->button(numberOf(Cell::Cube))->setChecked(true);
    row->addStretch();
}

} // namespace CellArt
