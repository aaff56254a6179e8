#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>

class QTimer;
class RandomSource;

// A picture control that shows one frame of a sprite sheet scaled onto itself, follows the
// pointer while a button is held on it, and glides by its own timer towards a destination.
// It knows nothing of its owner: the owner steers it through its properties and listens to its
// mouse events.
class TAnimatedZovoZad : public QWidget {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TAnimatedZovoZad* sender)>;
    using TMouseEvent = std::function<void(TAnimatedZovoZad* sender, Qt::MouseButton button,
                                           Qt::KeyboardModifiers shift, int x, int y)>;
    using TMouseMoveEvent =
        std::function<void(TAnimatedZovoZad* sender, Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TAnimatedZovoZad(QWidget* owner);
    ~TAnimatedZovoZad() override;

    // a * b / c in floating point, truncated toward zero; 0 when c is 0.
    static std::int32_t ScaleInt(std::int32_t a, std::int32_t b, std::int32_t c);

    std::uint16_t ActivePicture() const { return activePicture_; }
    void setActivePicture(std::uint16_t value);
    std::uint16_t Columns() const { return columns_; }
    void setColumns(std::uint16_t value);
    std::uint16_t Rows() const { return rows_; }
    void setRows(std::uint16_t value);
    std::uint16_t Interval() const { return interval_; }
    void setInterval(std::uint16_t value);
    const QImage& Bitmap() const { return bitmap_; }
    void setBitmap(const QImage& picture);
    bool ReversePlay() const { return reversePlay_; }
    void setReversePlay(bool value) { reversePlay_ = value; }
    // Frame size found by the last paint that had an image; writing resizes the tile only.
    std::uint16_t SetWidth() const { return frameWidth_; }
    void setSetWidth(std::uint16_t value);
    std::uint16_t SetHeight() const { return frameHeight_; }
    void setSetHeight(std::uint16_t value);
    std::int32_t DestinyX() const { return destinyX_; }
    void setDestinyX(std::int32_t value) { destinyX_ = value; }
    std::int32_t DestinyY() const { return destinyY_; }
    void setDestinyY(std::int32_t value) { destinyY_ = value; }
    std::int32_t NumVista() const { return numVista_; }
    void setNumVista(std::int32_t value);
    bool Accepted() const { return accepted_; }
    void setAccepted(bool value);

    // The generator of the glide steps; the shared one unless a test scripts the draws.
    void setRandomSource(RandomSource& source) { random_ = &source; }

    bool isDragging() const { return dragging_; }
    bool isOpaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    bool timerActive() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // One step of the frame and of the glide; what the timer runs.
    void TimerTick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void BitmapChanged();
    // Chooses the frame to show and sizes the tile to it; returns that frame's area.
    QRect SelectFrame();
    // Runs the state effects of a paint now and repaints when the frame shown changes.
    void paintNow();
    std::uint16_t pictureAtPointer(int y) const;

    QTimer* timer_;
    RandomSource* random_;
    QImage bitmap_;
    std::int32_t destinyX_ = 0;
    std::int32_t destinyY_ = 0;
    std::int32_t numVista_ = 0;
    bool accepted_ = false;
    std::uint16_t activePicture_ = 0;
    std::uint16_t columns_ = 1;
    std::uint16_t interval_ = 0;
    std::uint16_t savedInterval_ = 0;
    bool reversePlay_ = false;
    std::uint16_t rows_ = 1;
    std::uint16_t frameX_ = 0;
    std::uint16_t frameY_ = 0;
    std::uint16_t frameWidth_ = 0;
    std::uint16_t frameHeight_ = 0;
    bool dragging_ = false;
    std::uint16_t grabX_ = 0;
    std::uint16_t grabY_ = 0;
    QRect shownFrame_;
    bool pressedInside_ = false;
};
