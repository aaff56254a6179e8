#include "board/FocusRing.h"

#include "board/Outline.h"

#include <QApplication>
#include <QFocusEvent>

FocusRing::FocusRing(QWidget* board)
    : QObject(board), board_(board), ring_(new Outline(Outline::Look::Focus, board)) {
    // Focus events say why the focus came, which the application's focus signal does not.
    qApp->installEventFilter(this);
}

void FocusRing::follow(QWidget* widget) {
    followed_ = widget;
    // Above every control, as it must show wherever the focus is; it never takes the pointer.
    ring_->raise();
    place();
}

void FocusRing::place() {
    if (!followed_ || !followed_->isVisible()) {
        ring_->hide();
        return;
    }
    ring_->surround(QRect(followed_->mapTo(board_, QPoint(0, 0)), followed_->size()));
    ring_->show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Focus that a press of the pointer brings needs no ring: the pupil sees where it went.
        if (widget && widget != board_ && widget->window() == board_)
            follow(static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? nullptr
                                                                                      : widget);
        break;
    }
    case QEvent::FocusOut:
        if (watched == followed_)
            follow(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == followed_)
            place();
        break;
    default:
        break;
    }
    return false;
}
