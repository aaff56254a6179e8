#pragma once

#include "EditorModel.h"

#include <QWidget>

// The layers of one object side by side, the first (the bottom one) on the left, each small
// with what it holds; the current one framed. A click goes to that layer.
class LayerStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int CellPixels = 6;

    explicit LayerStrip(QWidget* parent = nullptr);
    // The model shown, which outlives the strip.
    void setModel(const EditorModel* model);
    void showLayer(int object, int layer);
    // Where a layer's square is.
    QRect layerRect(int layer) const;
    QSize sizeHint() const override;

signals:
    void layerChosen(int layer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const EditorModel* model_ = nullptr;
    int object_ = 0;
    int layer_ = 0;
};
