#pragma once

#include <QWidget>

// The sign of a wrong square beside its red frame, so that colour is not all that tells it: a
// white disc with a black cross in the square's top right corner, laid over the view lying
// there. The keyboard reaches it by Tab, and it speaks for its square: focusing or clicking it
// asks for the square's explanation.
class MistakeMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int Size = 24;

    MistakeMark(int square, QWidget* board);

signals:
    void chosen(int square);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int square_;
};
