#pragma once

#include <QColor>
#include <QWidget>

// An unfilled rectangle outline, two pixels wide, over the whole control.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);
    QColor penColor() const { return penColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor penColor_{Qt::red};
};
