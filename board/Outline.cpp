#include "board/Outline.h"

#include <QPainter>

namespace {

struct Style {
    int reach; // outside the marked area
    int width; // of the black line; a white line half as wide runs inside it
    Qt::PenStyle pen;
};

Style styleOf(Outline::Look look) {
    switch (look) {
    case Outline::Look::Focus:
        return {3, 3, Qt::SolidLine};
    case Outline::Look::Held:
        return {0, 5, Qt::DashLine};
    case Outline::Look::Target:
        break;
    }
    return {4, 3, Qt::DashLine};
}

} // namespace

Outline::Outline(Look look, QWidget* parent) : QWidget(parent), look_(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

int Outline::reach() const {
    return styleOf(look_).reach;
}

void Outline::surround(const QRect& area) {
    const int r = reach();
    setGeometry(area.adjusted(-r, -r, r, r));
}

void Outline::paintEvent(QPaintEvent*) {
    const Style style = styleOf(look_);
    QPainter p(this);
    const QRectF outer = QRectF(rect()).adjusted(style.width / 2.0, style.width / 2.0,
                                                 -style.width / 2.0, -style.width / 2.0);
    // White under the dashes, so that a dashed ring reads as one line on any ground.
    if (style.pen == Qt::DashLine) {
        p.setPen(QPen(Qt::white, style.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRect(outer);
    }
    p.setPen(QPen(Qt::black, style.width, style.pen, Qt::FlatCap, Qt::MiterJoin));
    p.drawRect(outer);
    const qreal inner = style.width + 0.5;
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(QRectF(rect()).adjusted(inner, inner, -inner, -inner));
}
