/*
 * Hangs a hidden round mark on the corner of a numbered square and emits that number through one
 * signal, both on a mouse press and on gaining focus.
 */
#include "board/MistakeMark.h"

#include "board/PlaceNames.h"
#include "model/BoardModel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kInset = 3;

} // namespace

MistakeMark::MistakeMark(int square, QWidget* board) : QWidget(board), square_(square) {
    const BoardPoint corner = BoardModel::posPaneles(square);
    setGeometry(corner.x + BoardModel::ViewSize - Size - kInset, corner.y + kInset, Size, Size);
    // Focus comes by Tab and not by click, so a click emits chosen once and not again through
    // focusInEvent.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setAccessibleName(PlaceNames::square(square));
    hide();
}

void MistakeMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    // With Size 24 the arms run from 7.2 to 16.8, which keeps their round caps inside the disc.
    const qreal a = Size * 0.3, b = Size - a;
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
}

void MistakeMark::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit chosen(square_);
}

void MistakeMark::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit chosen(square_);
}
