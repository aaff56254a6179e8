/*
 * Turns clicks and keys into the placing of a view by filtering the events of the tiles, the board
 * and the board's direct children. Mouse and keyboard share held_, the view picked up, and lit_,
 * the square offered to the keyboard or 0. Both paths end in placeOn, which replays a mouse drag
 * on the tile; meanwhile carrying_ makes the filter let the tile's events through. drop clears
 * both states and runs before each new hold.
 */
#include "board/PlacementController.h"

#include "board/BoardGeometry.h"
#include "board/Outline.h"
#include "board/PlaceNames.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/BoardPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Delivery is synchronous, so the tile has handled one event before the next is built. The global
// position is worked out from where the tile lies at that moment.
void send(TAnimatedZovoZad* tile, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, at, at, tile->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &event);
}

// Auto-repeat is refused because a key kept down would pick the view up on its first event and put
// it down on the next.
bool isPress(const QKeyEvent* key) {
    return !key->isAutoRepeat() && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                    key->key() == Qt::Key_Enter);
}

} // namespace

PlacementController::PlacementController(QWidget* board, const Tiles& tiles, const Panels& panels,
                                         std::function<bool()> corrected)
    : QObject(board), board_(board), tiles_(tiles), panels_(panels),
      corrected_(std::move(corrected)), heldMark_(new Outline(Outline::Look::Held, board)),
      target_(new Outline(Outline::Look::Target, board)) {
    board->installEventFilter(this);
    // This covers the children that exist now, the two outlines included; tiles made later come in
    // through adopt.
    for (QWidget* child : board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
}

void PlacementController::adopt(TAnimatedZovoZad* tile) {
    // Reached by Tab only: a click keeps the focus where it was, as before.
    tile->setFocusPolicy(Qt::TabFocus);
    tile->installEventFilter(this);
}

void PlacementController::orderTabs(QWidget* before) {
    std::vector<TAnimatedZovoZad*> order;
    std::copy_if(tiles_.begin(), tiles_.end(), std::back_inserter(order),
                 [](const TAnimatedZovoZad* tile) { return tile != nullptr; });
    // Rows first, then left to right: a tile at x 600, y 40 comes before one at x 500, y 140. The
    // tiles must already lie at their slots.
    std::sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QWidget* tile : order) {
        QWidget::setTabOrder(before, tile);
        before = tile;
    }
}

bool PlacementController::eventFilter(QObject* watched, QEvent* event) {
    if (auto* tile = qobject_cast<TAnimatedZovoZad*>(watched))
        return tileEvent(tile, event);
    if (event->type() == QEvent::KeyPress && held_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        drop();
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && event->type() == QEvent::MouseButtonRelease)
        return boardClick(widget, static_cast<QMouseEvent*>(event));
    return false;
}

bool PlacementController::tileEvent(TAnimatedZovoZad* tile, QEvent* event) {
    if (carrying_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed_ = tile;
        pressedAt_ = tile->pos();
        return false;
    case QEvent::MouseButtonRelease: {
        // Measured before the tile handles the release, so a move made by its release handler does
        // not count. With a drag distance of 10, a shift of 4 across and 5 down is 9, a click; 6
        // and 4 make 10 and end the hold.
        const bool still = pressed_ == tile && (tile->pos() - pressedAt_).manhattanLength() <
                                                   QApplication::startDragDistance();
        pressed_ = nullptr;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // The release first has all its usual effects; the click is heard after them.
        if (still)
            QMetaObject::invokeMethod(
                this,
                [this, target = QPointer(tile)] {
                    if (target)
                        tileClicked(target);
                },
                Qt::QueuedConnection);
        else
            drop();
        return false;
    }
    case QEvent::KeyPress:
        return tileKey(tile, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool PlacementController::boardClick(QWidget* widget, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint at = widget->mapTo(board_, event->position().toPoint());
    const int square = BoardModel::squareAt(at.x(), at.y());
    if (!held_) {
        if (square != 0)
            emit squareClicked(square);
        return false;
    }
    if (square == 0) {
        drop();
        return false;
    }
    // The click puts the view down instead of reaching what covers the square.
    placeOn(square);
    return true;
}

void PlacementController::tileClicked(TAnimatedZovoZad* tile) {
    const int square = squareOf(tile);
    if (corrected_()) {
        if (square != 0)
            emit squareClicked(square);
        return;
    }
    // During a hold, clicking another view at home moves the hold to it, while clicking one on a
    // square places the held view on that square, occupied or not.
    if (held_ == tile)
        drop();
    else if (held_ && square != 0)
        placeOn(square);
    else
        pickUp(tile);
}

bool PlacementController::tileKey(TAnimatedZovoZad* tile, QKeyEvent* event) {
    static const std::array<std::pair<int, SquareNavigation::Step>, 4> arrows{{
        {Qt::Key_Left, SquareNavigation::Step::Left},
        {Qt::Key_Right, SquareNavigation::Step::Right},
        {Qt::Key_Up, SquareNavigation::Step::Up},
        {Qt::Key_Down, SquareNavigation::Step::Down},
    }};
    if (isPress(event) && !corrected_()) {
        if (held_ != tile)
            pickUp(tile);
        // A view picked up by mouse has no lit square, so the first press lights one and the next
        // places. Taking over from another view also starts at 0, since pickUp drops first.
        if (lit_ == 0)
            light(freeSquare());
        else
            placeOn(lit_);
        return true;
    }
    for (const auto& [key, step] : arrows) {
        if (event->key() == key && held_ == tile && lit_ != 0) {
            light(SquareNavigation::next(lit_, step));
            return true;
        }
    }
    if (event->key() == Qt::Key_Escape && held_) {
        drop();
        return true;
    }
    return false;
}

void PlacementController::pickUp(TAnimatedZovoZad* tile) {
    // Dropping first gives an earlier view its own description back before heldDescription_ is
    // overwritten.
    drop();
    held_ = tile;
    heldDescription_ = tile->accessibleDescription();
    heldMark_->setParent(tile);
    heldMark_->setGeometry(tile->rect());
    // setParent hides a widget, so the mark has to be shown again each time.
    heldMark_->show();
    describeHold();
}

void PlacementController::light(int square) {
    unlight();
    lit_ = square;
    BoardPanel* panel = panels_[std::size_t(square - 1)];
    panel->setColor(BoardGeometry::colour(BoardModel::ColorLit));
    PlaceNames::tell(panel, tr("Aquí se dejará la vista cogida"));
    target_->surround(BoardGeometry::squareRect(square));
    target_->raise();
    target_->show();
    describeHold();
}

void PlacementController::unlight() {
    if (lit_ == 0)
        return;
    BoardPanel* panel = panels_[std::size_t(lit_ - 1)];
    panel->setColor(BoardGeometry::colour(BoardModel::ColorTablero));
    PlaceNames::tell(panel, QString());
    target_->hide();
    lit_ = 0;
}

void PlacementController::drop() {
    unlight();
    if (!held_)
        return;
    heldMark_->hide();
    heldMark_->setParent(board_);
    PlaceNames::tell(held_, heldDescription_);
    held_ = nullptr;
}

void PlacementController::placeOn(int square) {
    // drop clears held_, so the tile is kept first. Dropping before the carry also restores the
    // old description before the board's handlers run, so it cannot overwrite one they give.
    TAnimatedZovoZad* tile = held_;
    drop();
    const BoardPoint corner = BoardModel::posPaneles(square);
    carry(tile, QPoint(corner.x, corner.y));
}

void PlacementController::carry(TAnimatedZovoZad* tile, const QPoint& corner) {
    // The pointer a pupil would use: over the view, pressed, carried until the view's corner is
    // on the square's, held still there for one more move, and let go.
    carrying_ = true;
    const QPoint grab(tile->width() / 2, tile->height() / 2);
    send(tile, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    send(tile, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // Positions are relative to the tile, which has not moved yet: with the tile at (500, 40), a
    // goal of (20, 60) and a grab of (45, 45), the pointer goes to (-435, 65).
    send(tile, QEvent::MouseMove, grab + corner - tile->pos(), Qt::NoButton, Qt::LeftButton);
    // Once the tile has followed, the same grab point lies over the goal, so this move asks for no
    // further shift.
    send(tile, QEvent::MouseMove, grab, Qt::NoButton, Qt::LeftButton);
    send(tile, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    carrying_ = false;
}

// Lowest number first: with views on 1, 2 and 4 it gives 3. The held view counts as well, and when
// all twelve squares are taken the light starts on 1.
int PlacementController::freeSquare() const {
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        if (std::none_of(tiles_.begin(), tiles_.end(), [this, k](const TAnimatedZovoZad* tile) {
                return tile && squareOf(tile) == k;
            }))
            return k;
    }
    return 1;
}

int PlacementController::squareOf(const TAnimatedZovoZad* tile) const {
    return BoardModel::squareAt(tile->x() + tile->width() / 2, tile->y() + tile->height() / 2);
}

void PlacementController::describeHold() {
    if (!held_)
        return;
    // lit_ picks the wording, so light sets it before calling here.
    PlaceNames::tell(
        held_, lit_ != 0 ? tr("Cogida. %1: Espacio o Intro la deja aquí; Escape la devuelve.")
                               .arg(PlaceNames::square(lit_))
                         : tr("Cogida: haz clic en un cuadro para dejarla; Escape la devuelve."));
}
