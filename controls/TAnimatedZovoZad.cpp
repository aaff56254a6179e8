/*
 * Drives a tile that shows one frame of a picture sheet, is dragged by the pointer and glides on a
 * timer. Qt's mouse events go through MouseDown, MouseMove and MouseUp, which call the owner's
 * callback before changing the drag state. MouseDown saves the interval and stops the glide, and
 * MouseUp restores it. TimerTick advances the frame and moves the tile towards its destination.
 * SelectFrame turns activePicture_ into an area of the sheet and resizes the tile, both from
 * paintNow and while painting.
 */
#include "controls/TAnimatedZovoZad.h"

#include "platform/Random.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kInitialSize = 100;
constexpr int kSnapDistance = 30;
constexpr int kStepSpread = 25; // a step is 10 + Random(25): 10 to 34 pixels
constexpr int kStepBase = 10;

QPoint pointOf(const QMouseEvent* event) {
    return event->position().toPoint();
}

} // namespace

TAnimatedZovoZad::TAnimatedZovoZad(QWidget* owner)
    : QWidget(owner), timer_(new QTimer(this)), random_(&Random::shared()) {
    resize(kInitialSize, kInitialSize);
    timer_->stop();
    connect(timer_, &QTimer::timeout, this, &TAnimatedZovoZad::TimerTick);
    // Moves without a button must reach the tile, and none of its mouse events may travel on to
    // the window underneath.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

TAnimatedZovoZad::~TAnimatedZovoZad() = default;

std::int32_t TAnimatedZovoZad::ScaleInt(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0)
        return 0;
    // The product wraps in 32 bits as the original integer arithmetic did.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    return static_cast<std::int32_t>(static_cast<double>(product) / c);
}

void TAnimatedZovoZad::setActivePicture(std::uint16_t value) {
    activePicture_ = value;
    paintNow();
}

void TAnimatedZovoZad::setColumns(std::uint16_t value) {
    if (value == columns_)
        return;
    columns_ = value;
    update();
}

void TAnimatedZovoZad::setRows(std::uint16_t value) {
    if (value == rows_)
        return;
    rows_ = value;
    update();
}

void TAnimatedZovoZad::setInterval(std::uint16_t value) {
    if (value == interval_)
        return;
    interval_ = value;
    // A QTimer with interval 0 fires continually, so 0 has to stop it.
    if (value == 0) {
        timer_->stop();
    } else {
        timer_->start(value);
    }
}

void TAnimatedZovoZad::setBitmap(const QImage& picture) {
    bitmap_ = picture;
    BitmapChanged();
}

void TAnimatedZovoZad::setSetWidth(std::uint16_t value) {
    resize(value, height());
    paintNow();
}

void TAnimatedZovoZad::setSetHeight(std::uint16_t value) {
    resize(width(), value);
    paintNow();
}

void TAnimatedZovoZad::setNumVista(std::int32_t value) {
    if (value != numVista_)
        numVista_ = value;
}

void TAnimatedZovoZad::setAccepted(bool value) {
    if (value != accepted_)
        accepted_ = value;
}

bool TAnimatedZovoZad::timerActive() const {
    return timer_->isActive();
}

void TAnimatedZovoZad::BitmapChanged() {
    // A picture that covers the whole tile lets the parent skip the background under it.
    const bool covers = bitmap_.width() == width() && bitmap_.height() == height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
    update();
}

QRect TAnimatedZovoZad::SelectFrame() {
    frameWidth_ = static_cast<std::uint16_t>(columns_ ? bitmap_.width() / columns_ : 0);
    frameHeight_ = static_cast<std::uint16_t>(rows_ ? bitmap_.height() / rows_ : 0);
    resize(frameWidth_, frameHeight_);
    const std::int32_t frames = std::int32_t(columns_) * std::int32_t(rows_);
    std::int32_t shown = activePicture_;
    // Forward play resets the counter itself past the last frame, which makes the animation loop;
    // reverse play limits just the frame shown and leaves the counter.
    if (!reversePlay_) {
        if (activePicture_ >= frames)
            activePicture_ = 0;
        shown = activePicture_;
    } else if (shown > frames - 1) {
        shown = frames - 1;
    }
    // On a 200 x 100 sheet with 4 columns and 2 rows, picture 5 lies at x = 50, y = 50. With 0
    // columns the earlier position stays and nothing is divided by zero.
    if (columns_ != 0 && shown >= 0) {
        frameX_ = static_cast<std::uint16_t>((shown % columns_) * frameWidth_);
        frameY_ = static_cast<std::uint16_t>((shown / columns_) * frameHeight_);
    }
    return QRect(frameX_, frameY_, frameWidth_, frameHeight_);
}

void TAnimatedZovoZad::paintNow() {
    if (bitmap_.isNull())
        return;
    const QRect frame = SelectFrame();
    // Moves and resizes repaint by themselves; an unchanged frame needs no new pixels.
    if (frame != shownFrame_)
        update();
}

void TAnimatedZovoZad::paintEvent(QPaintEvent*) {
    if (bitmap_.isNull())
        return;
    const QRect target = rect();
    shownFrame_ = SelectFrame();
    QPainter painter(this);
    // No smooth transform: rows and columns are dropped or repeated, never blended.
    painter.drawImage(target, bitmap_, shownFrame_);
}

std::uint16_t TAnimatedZovoZad::pictureAtPointer(int y) const {
    // With 3 columns and a frame height of 100, y = 70 gives picture 2 (210 / 100). Before a first
    // frame the height is 0, and so is the result.
    return static_cast<std::uint16_t>(ScaleInt(y, columns_, frameHeight_));
}

void TAnimatedZovoZad::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                 int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
    dragging_ = true;
    setActivePicture(pictureAtPointer(y));
    // Must precede setInterval(0), which overwrites interval_; the stopped timer keeps the glide
    // from pulling against the pointer.
    savedInterval_ = interval_;
    setInterval(0);
    grabX_ = static_cast<std::uint16_t>(x);
    grabY_ = static_cast<std::uint16_t>(y);
}

void TAnimatedZovoZad::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
    if (!dragging_)
        return;
    setActivePicture(pictureAtPointer(y));
    // x and y are relative to the tile, so the distance from the grab point is the move: tile at
    // 200, grabbed at 30, pointer at 42 gives 212.
    move(this->x() + x - grabX_, this->y() + y - grabY_);
}

void TAnimatedZovoZad::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    // Cleared ahead of the callback, so a handler that sets it to true has the last word.
    setAccepted(false);
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
    dragging_ = false;
    // A saved 0 is not written back, so an interval that the OnMouseUp handler gives to a resting
    // tile survives.
    if (savedInterval_ != 0)
        setInterval(savedInterval_);
}

void TAnimatedZovoZad::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressedInside_ = true;
    const QPoint p = pointOf(event);
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnimatedZovoZad::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = pointOf(event);
    MouseMove(event->modifiers(), p.x(), p.y());
}

void TAnimatedZovoZad::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = pointOf(event);
    // Runs before MouseUp, so isDragging is still true inside OnClick.
    if (pressedInside_ && event->button() == Qt::LeftButton && rect().contains(p) && OnClick)
        OnClick(this);
    pressedInside_ = false;
    MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnimatedZovoZad::mouseDoubleClickEvent(QMouseEvent* event) {
    if (OnDblClick)
        OnDblClick(this);
    // Qt sends this event in place of the second press, so without the call that press could not
    // start a drag.
    mousePressEvent(event);
}

void TAnimatedZovoZad::TimerTick() {
    if (!reversePlay_) {
        ++activePicture_;
    } else if (activePicture_ == 0) {
        activePicture_ = static_cast<std::uint16_t>(std::uint32_t(columns_) * rows_ - 1);
    } else {
        --activePicture_;
    }
    const int stepX = random_->random(kStepSpread) + kStepBase;
    const int stepY = random_->random(kStepSpread) + kStepBase;
    int left = x();
    int top = y();
    if (std::abs(destinyX_ - left) <= kSnapDistance)
        left = destinyX_;
    if (std::abs(destinyY_ - top) <= kSnapDistance)
        top = destinyY_;
    // Two separate tests: a step that would pass the destination is taken back in the same tick.
    if (left < destinyX_)
        left += stepX;
    // Going right, a distance of 31 and a step of 34 overshoot and are undone here, leaving the
    // tile in place until a smaller draw. Going left the step stands: 31 - 34 ends 3 pixels past,
    // and the next tick snaps.
    if (left > destinyX_)
        left -= stepX;
    if (top < destinyY_)
        top += stepY;
    if (top > destinyY_)
        top -= stepY;
    move(left, top);
    paintNow();
}
