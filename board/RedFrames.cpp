#include "board/RedFrames.h"

#include "platform/Shape.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

std::size_t slotOf(int square) {
    return static_cast<std::size_t>(square - 1);
}

QRect squareRect(int square) {
    const BoardPoint corner = BoardModel::posPaneles(square);
    return {corner.x, corner.y, BoardModel::ViewSize, BoardModel::ViewSize};
}

} // namespace

RedFrames::RedFrames(QWidget* board, const std::array<Shape*, BoardModel::ViewCount>& frames)
    : QObject(board), board_(board), frames_(frames) {
    // Tiles, panels and frames carry no tool tip of their own, so the request comes up to the
    // board from whichever of them lies under the pointer.
    board->installEventFilter(this);
}

void RedFrames::show(int square, const QString& diagnosis) {
    diagnoses_[slotOf(square)] = diagnosis;
    frames_[slotOf(square)]->setAccessibleDescription(diagnosis);
    frames_[slotOf(square)]->show();
}

void RedFrames::hideAll() {
    // Runs at every pointer move of a drag: only what was shown changes.
    for (int square = 1; square <= BoardModel::ViewCount; ++square) {
        frames_[slotOf(square)]->hide();
        QString& diagnosis = diagnoses_[slotOf(square)];
        if (diagnosis.isEmpty())
            continue;
        if (QToolTip::isVisible() && QToolTip::text() == diagnosis)
            QToolTip::hideText();
        diagnosis.clear();
        frames_[slotOf(square)]->setAccessibleDescription(QString());
    }
}

bool RedFrames::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_ || event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    for (int square = 1; square <= BoardModel::ViewCount; ++square) {
        const QString& diagnosis = diagnoses_[slotOf(square)];
        if (!diagnosis.isEmpty() && squareRect(square).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), diagnosis, board_, squareRect(square));
            return true;
        }
    }
    return false;
}
