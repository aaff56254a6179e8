#pragma once

#include <QWidget>

// A sunken frame drawn in the window's own colours: a lowered box, or a lowered line along its
// top edge only.
class Bevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool topLine READ topLine WRITE setTopLine)

public:
    explicit Bevel(QWidget* parent = nullptr);
    bool topLine() const { return topLine_; }
    void setTopLine(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool topLine_ = false;
};
