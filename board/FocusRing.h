#pragma once

#include <QObject>
#include <QPointer>

class Outline;
class QWidget;

// A clearly visible ring around whichever control of the board holds the keyboard focus, once
// the keyboard brought it there, laid over everything and following the control as it moves; the
// toolkit's own dotted focus frame is too faint on the board's colour.
class FocusRing : public QObject {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* widget);
    void place();

    QWidget* board_;
    Outline* ring_;
    QPointer<QWidget> followed_;
};
