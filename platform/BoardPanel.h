#pragma once

#include "platform/ClickTracker.h"

#include <QColor>
#include <QWidget>

// A plain raised panel in one colour that reports clicks. On the board it covers its square and
// takes the pointer there while visible.
class BoardPanel : public QWidget {
    Q_OBJECT

public:
    explicit BoardPanel(QWidget* parent = nullptr);
    QColor color() const { return color_; }
    // Repaints only when the colour really changes.
    void setColor(const QColor& color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
    ClickTracker click_;
};
