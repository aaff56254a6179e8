/*
 * Draws the layers of one object as a row of small numbered squares and reports which one is
 * clicked. layerRect() holds the geometry that both the painting and the click test use, so the
 * two agree. A click only emits layerChosen(); the frame moves when showLayer() is called with the
 * new layer.
 */
#include "LayerStrip.h"

#include "CellArt.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kSquare = EditorModel::Size * LayerStrip::CellPixels;
constexpr int kStripGap = 8;
constexpr int kStripLabel = 14;

} // namespace

LayerStrip::LayerStrip(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Capas del objeto"));
    setToolTip(tr("Las capas del objeto, la 1 (la de abajo) a la izquierda: pulse una para "
                  "pintarla."));
    setFixedSize(sizeHint());
}

void LayerStrip::setModel(const EditorModel* model) {
    model_ = model;
    update();
}

void LayerStrip::showLayer(int object, int layer) {
    object_ = object;
    layer_ = layer;
    update();
}

// Half a gap stands before the first square and half after the last. With 8 cells of 6 pixels a
// square is 48 wide and each layer takes 56, so layer 0 starts at x = 4 and layer 1 at x = 60.
QRect LayerStrip::layerRect(int layer) const {
    return {kStripGap / 2 + layer * (kSquare + kStripGap), kStripLabel, kSquare, kSquare};
}

QSize LayerStrip::sizeHint() const {
    return {EditorModel::Size * (kSquare + kStripGap), kStripLabel + kSquare + kStripGap / 2};
}

void LayerStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!model_)
        return;
    for (int layer = 0; layer < EditorModel::Size; ++layer) {
        const QRect square = layerRect(layer);
        painter.fillRect(square, Qt::white);
        for (int row = 0; row < EditorModel::Size; ++row)
            for (int column = 0; column < EditorModel::Size; ++column) {
                const QRect cell(square.x() + column * CellPixels, square.y() + row * CellPixels,
                                 CellPixels, CellPixels);
                CellArt::paint(painter, cell, model_->cell({object_, layer, row, column}));
            }
        const bool current = layer == layer_;
        painter.setPen(current ? QPen(QColor(0, 120, 215), 3) : QPen(Qt::gray, 1));
        // drawRect() reaches one pixel past the width and height, so this puts the thin frame just
        // outside the cells on all four sides.
        painter.drawRect(square.adjusted(-1, -1, 0, 0));
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(current);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(square.x(), 0, kSquare, kStripLabel), Qt::AlignCenter,
                         QString::number(layer + 1));
    }
}

// Each square is widened by half a gap on both sides and by its number above. These areas touch
// without overlapping (x 0 to 55, then 56 to 111), so a click emits one layer at most.
void LayerStrip::mousePressEvent(QMouseEvent* event) {
    event->accept();
    for (int layer = 0; layer < EditorModel::Size; ++layer) {
        if (layerRect(layer)
                .adjusted(-kStripGap / 2, -kStripLabel, kStripGap / 2, 0)
                .contains(event->position().toPoint()))
            emit layerChosen(layer);
    }
}
