/*
 * Draws one layer of a model that it only reads, and turns the mouse and the keyboard into
 * signals; whoever receives paintAt() has to change the model. cellRect() and cellAt() convert
 * between cells and pixels, with x as the column and y as the row, and placeOf() adds the object
 * and layer shown. A drag lives in stroke_: a press sets it, each move into another cell advances
 * it and a release clears it. The keyboard paints at cursor_, which the mouse moves along too.
 */
#include "LayerGrid.h"

#include "CellArt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kBorder = 2;
// 8 cells of 40 pixels with a border of 2 on either side make 324.
constexpr int kSide = EditorModel::Size * LayerGrid::CellPixels + 2 * kBorder;
const QColor kBelow(225, 225, 215);
const QColor kLine(180, 180, 180);

} // namespace

LayerGrid::LayerGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kSide, kSide);
    setAccessibleName(tr("Capa del objeto"));
}

void LayerGrid::setModel(const EditorModel* model) {
    model_ = model;
    update();
}

void LayerGrid::showLayer(int object, int layer) {
    object_ = object;
    layer_ = layer;
    update();
}

void LayerGrid::setMarked(std::optional<CellPlace> place) {
    if (marked_ == place)
        return;
    marked_ = place;
    update();
}

QRect LayerGrid::cellRect(QPoint cell) const {
    return {kBorder + cell.x() * CellPixels, kBorder + cell.y() * CellPixels, CellPixels,
            CellPixels};
}

QSize LayerGrid::sizeHint() const {
    return {kSide, kSide};
}

// The near border is tested on the point, not on the cell: integer division rounds toward zero, so
// x = 0 gives (0 - 2) / 40 = 0 and would pass for the first column. At the far side x = 322 gives
// column 8, which is refused.
std::optional<QPoint> LayerGrid::cellAt(QPoint point) const {
    const QPoint cell((point.x() - kBorder) / CellPixels, (point.y() - kBorder) / CellPixels);
    if (point.x() < kBorder || point.y() < kBorder || cell.x() >= EditorModel::Size ||
        cell.y() >= EditorModel::Size)
        return std::nullopt;
    return cell;
}

// A point is column first and a place is row first, so the two swap here.
CellPlace LayerGrid::placeOf(QPoint cell) const {
    return {object_, layer_, cell.y(), cell.x()};
}

void LayerGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!model_)
        return;
    for (int row = 0; row < EditorModel::Size; ++row)
        for (int column = 0; column < EditorModel::Size; ++column)
            paintCell(painter, {column, row});
    // Drawn after the cells, whose fills and lines would otherwise cover it.
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0, 120, 215), 2, Qt::DashLine));
        painter.drawRect(cellRect(cursor_).adjusted(1, 1, -1, -1));
    }
}

void LayerGrid::paintCell(QPainter& painter, QPoint cell) {
    const QRect r = cellRect(cell);
    const CellPlace place = placeOf(cell);
    const SolidModel::Cell here = model_->cell(place);
    if (here == SolidModel::Cell::Empty && layer_ > 0) {
        // What stands below, faint: a wedge under an empty cell still shows which way it goes.
        painter.fillRect(r, kBelow);
        painter.setOpacity(0.3);
        CellArt::paint(painter, r, model_->cell({object_, layer_ - 1, cell.y(), cell.x()}));
        // One painter serves the whole grid, so without this the lines and the cells that follow
        // would come out faint too.
        painter.setOpacity(1);
    }
    CellArt::paint(painter, r, here);
    painter.setPen(kLine);
    painter.drawRect(r);
    if (marked_ == place) {
        painter.setPen(QPen(Qt::red, 3));
        painter.drawRect(r.adjusted(2, 2, -2, -2));
    }
}

void LayerGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the border leaves no stroke, and the moves after it then paint nothing.
    stroke_ = cellAt(event->position().toPoint());
    if (!stroke_)
        return;
    cursor_ = *stroke_;
    emit paintAt(placeOf(*stroke_), true);
}

void LayerGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const auto cell = cellAt(event->position().toPoint());
    // A pointer outside the grid leaves stroke_ alone, so a drag that comes back in is joined by a
    // line to the last cell it painted.
    if (!stroke_ || !cell || *cell == *stroke_ || !(event->buttons() & Qt::LeftButton))
        return;
    // A fast pointer skips cells between two moves: every cell on the line between is painted.
    const QPoint from = *stroke_;
    // The longer side of the move sets the number of steps, at least 1 because the cells differ,
    // so the division below is never by zero. From (0, 0) to (4, 2) the 4 steps paint (1, 1), (2,
    // 1), (3, 2) and (4, 2); the starting cell was painted already.
    const int steps = std::max(std::abs(cell->x() - from.x()), std::abs(cell->y() - from.y()));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPoint at(int(std::lround(from.x() + t * (cell->x() - from.x()))),
                        int(std::lround(from.y() + t * (cell->y() - from.y()))));
        emit paintAt(placeOf(at), false);
    }
    stroke_ = cell;
    cursor_ = *cell;
}

void LayerGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    stroke_.reset();
}

// A step over the edge is dropped: the cursor neither wraps round nor changes layer.
void LayerGrid::moveCursor(QPoint step) {
    const QPoint next = cursor_ + step;
    if (next.x() < 0 || next.y() < 0 || next.x() >= EditorModel::Size ||
        next.y() >= EditorModel::Size)
        return;
    cursor_ = next;
    update();
}

void LayerGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The number row or the keypad alike.
    if (key >= Qt::Key_0 && key <= Qt::Key_5 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit kindChosen(key - Qt::Key_0);
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        return moveCursor({-1, 0});
    case Qt::Key_Right:
        return moveCursor({1, 0});
    case Qt::Key_Up:
        return moveCursor({0, -1});
    case Qt::Key_Down:
        return moveCursor({0, 1});
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit paintAt(placeOf(cursor_), true);
        return;
    case Qt::Key_PageUp:
        emit layerStep(1);
        return;
    case Qt::Key_PageDown:
        emit layerStep(-1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
