#pragma once

#include "EditorModel.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QPainter;

// One layer of one object, seen from above with the back at the top: cells are painted by
// clicking or dragging, or with the keyboard (arrows move the cursor, Space or Enter paints,
// 0 to 5 choose the kind, Page Up and Page Down change the layer). The layer below shows faintly,
// its wedges as wedges. A drag paints every cell along its path, however fast the pointer.
class LayerGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int CellPixels = 40;

    explicit LayerGrid(QWidget* parent = nullptr);

    // The model shown, which outlives the grid.
    void setModel(const EditorModel* model);

    void showLayer(int object, int layer);
    void setMarked(std::optional<CellPlace> place);
    int object() const { return object_; }
    int layer() const { return layer_; }
    QPoint cursor() const { return cursor_; }
    // The cell shown with a red frame, where a fault lies.
    std::optional<CellPlace> marked() const { return marked_; }
    // The cell's square in the widget: row y, column x.
    QRect cellRect(QPoint cell) const;
    QSize sizeHint() const override;

signals:
    // A cell to paint with the chosen kind; a new stroke starts with a press or a key.
    void paintAt(const CellPlace& place, bool newStroke);
    void kindChosen(int number);
    void layerStep(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<QPoint> cellAt(QPoint point) const;
    CellPlace placeOf(QPoint cell) const;
    void moveCursor(QPoint step);
    void paintCell(QPainter& painter, QPoint cell);

    const EditorModel* model_ = nullptr;
    int object_ = 0;
    int layer_ = 0;
    QPoint cursor_;
    std::optional<QPoint> stroke_; // the last cell of the drag under way
    std::optional<CellPlace> marked_;
};
