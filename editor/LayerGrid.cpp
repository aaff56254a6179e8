/*
 * Draws one layer of an object as a square of cells and turns mouse and key input into signals.
 * The model is read through a const reference, so it must outlive the widget; painting a cell,
 * choosing a kind and changing layer are left to whoever receives paintAt, kindChosen and
 * layerStep. Mouse and keyboard share the cursor, so arrows carry on from the last cell clicked.
 * Pixels become cells in cellAt, cells become pixels in cellRect, and placeOf adds the object and
 * layer on show.
 */
#include "LayerGrid.h"

#include "CellArt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kBorder = 2;
constexpr int kSide = EditorModel::Size * LayerGrid::CellPixels + 2 * kBorder;
const QColor kBelow(225, 225, 215);
const QColor kLine(180, 180, 180);

} // namespace

LayerGrid::LayerGrid(const EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kSide, kSide);
    setAccessibleName(tr("Capa del objeto"));
}

void LayerGrid::showLayer(int object, int layer) {
    object_ = object;
    layer_ = layer;
    update();
}

// Returns early when the frame stays where it is, which spares a repaint of the whole grid.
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

// Integer division rounds towards zero: at x = 1, (1 - 2) / 40 gives 0, not -1. The border has to
// be tested on the point itself, or its pixels would count as the first row or column.
std::optional<QPoint> LayerGrid::cellAt(QPoint point) const {
    const QPoint cell((point.x() - kBorder) / CellPixels, (point.y() - kBorder) / CellPixels);
    if (point.x() < kBorder || point.y() < kBorder || cell.x() >= EditorModel::Size ||
        cell.y() >= EditorModel::Size)
        return std::nullopt;
    return cell;
}

CellPlace LayerGrid::placeOf(QPoint cell) const {
    return {object_, layer_, cell.y(), cell.x()};
}

void LayerGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int row = 0; row < EditorModel::Size; ++row)
        for (int column = 0; column < EditorModel::Size; ++column) {
            const QPoint cell(column, row);
            const QRect r = cellRect(cell);
            const CellPlace place = placeOf(cell);
            // The order matters: the tint of the layer below goes first, so that the cell's own
            // drawing and the lines stay on top of it.
            if (layer_ > 0 &&
                model_.cell({object_, layer_ - 1, row, column}) != SolidModel::Cell::Empty)
                painter.fillRect(r, kBelow);
            CellArt::paint(painter, r, model_.cell(place));
            painter.setPen(kLine);
            painter.drawRect(r);
            if (marked_ == place) {
                painter.setPen(QPen(Qt::red, 3));
                // Inset by 2 so that the neighbouring cells, drawn later, do not cover the frame.
                painter.drawRect(r.adjusted(2, 2, -2, -2));
            }
        }
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0, 120, 215), 2, Qt::DashLine));
        painter.drawRect(cellRect(cursor_).adjusted(1, 1, -1, -1));
    }
}

void LayerGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    stroke_ = cellAt(event->position().toPoint());
    if (!stroke_)
        return;
    cursor_ = *stroke_;
    emit paintAt(placeOf(*stroke_), true);
}

void LayerGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Paints once per cell entered, however many move events arrive inside it. A press outside the
    // cells leaves stroke_ empty, so dragging in from the border paints nothing; leaving the grid
    // and coming back continues the same stroke.
    const auto cell = cellAt(event->position().toPoint());
    if (!stroke_ || !cell || *cell == *stroke_ || !(event->buttons() & Qt::LeftButton))
        return;
    stroke_ = cell;
    cursor_ = *cell;
    emit paintAt(placeOf(*cell), false);
}

void LayerGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    stroke_.reset();
}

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
