#include "board/FocusRing.h"

#include "board/Outline.h"

#include <QApplication>
#include <QEvent>

FocusRing::FocusRing(QWidget* board)
    : QObject(board), board_(board), ring_(new Outline(Outline::Look::Focus, board)) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* widget) {
    if (followed_)
        followed_->removeEventFilter(this);
    // Focus that a press of the pointer brings needs no ring: the pupil sees where they pressed.
    const bool byKeys = QGuiApplication::mouseButtons() == Qt::NoButton;
    followed_ =
        byKeys && widget && widget != board_ && widget->window() == board_ ? widget : nullptr;
    if (followed_)
        followed_->installEventFilter(this);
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
    if (watched == followed_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return false;
}
