/*
 * Keeps one explanation per square and hands it to the frame, the corner mark, the tool tip and
 * the notes. The stored text is the shared state: show() fills it, hideAll() empties it, and the
 * hint, the notes and the tool tip all look it up, taking an empty text to mean that the square
 * has nothing to explain. Tool tip requests arrive through an event filter on the board.
 */
#include "board/RedFrames.h"

#include "board/BoardGeometry.h"
#include "board/MistakeMark.h"
#include "board/MistakeNotes.h"
#include "board/PlaceNames.h"
#include "platform/Shape.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Squares count from 1 and the arrays from 0, so square 12 is slot 11. The array access is
// unchecked: callers must pass 1 to ViewCount.
std::size_t slotOf(int square) {
    return static_cast<std::size_t>(square - 1);
}

} // namespace

RedFrames::RedFrames(QWidget* board, const std::array<Shape*, BoardModel::ViewCount>& frames)
    : QObject(board), board_(board), frames_(frames), notes_(new MistakeNotes(board)) {
    // Tiles, panels and frames carry no tool tip of their own, so the request comes up to the
    // board from whichever of them lies under the pointer.
    board->installEventFilter(this);
    for (int square = 1; square <= BoardModel::ViewCount; ++square) {
        auto* mark = new MistakeMark(square, board);
        marks_[slotOf(square)] = mark;
        connect(mark, &MistakeMark::chosen, this, &RedFrames::explain);
    }
}

const MistakeMark* RedFrames::mark(int square) const {
    return marks_[slotOf(square)];
}

// Escaped so that a "<" in the sentence shows as itself. hideAll() recognises its own tip by this
// exact string, so both uses must build it here.
QString RedFrames::tipOf(const QString& diagnosis) {
    return QStringLiteral("<p>%1</p>").arg(diagnosis.toHtmlEscaped());
}

void RedFrames::show(int square, const QString& diagnosis) {
    diagnoses_[slotOf(square)] = diagnosis;
    PlaceNames::tell(frames_[slotOf(square)], diagnosis);
    frames_[slotOf(square)]->show();
    PlaceNames::tell(marks_[slotOf(square)], diagnosis);
    // Over the view that glides onto the square.
    marks_[slotOf(square)]->raise();
    marks_[slotOf(square)]->show();
}

// Looks at the stored texts, so it has to come after the show() calls; with no mistakes there is
// no hint.
void RedFrames::announce() {
    if (std::any_of(diagnoses_.begin(), diagnoses_.end(),
                    [](const QString& diagnosis) { return !diagnosis.isEmpty(); }))
        notes_->showHint();
}

void RedFrames::explain(int square) {
    const QString& diagnosis = diagnoses_[slotOf(square)];
    if (!diagnosis.isEmpty())
        notes_->explain(square, diagnosis);
}

void RedFrames::hideAll() {
    // Runs at every pointer move of a drag: only what was shown changes.
    for (int square = 1; square <= BoardModel::ViewCount; ++square) {
        frames_[slotOf(square)]->hide();
        QString& diagnosis = diagnoses_[slotOf(square)];
        if (diagnosis.isEmpty())
            continue;
        // Compared before the text is cleared, as the tip is known only by it; a tip with other
        // words stays up.
        if (QToolTip::isVisible() && QToolTip::text() == tipOf(diagnosis))
            QToolTip::hideText();
        diagnosis.clear();
        PlaceNames::tell(frames_[slotOf(square)], QString());
        marks_[slotOf(square)]->hide();
        PlaceNames::tell(marks_[slotOf(square)], QString());
        notes_->clear();
    }
}

bool RedFrames::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_ || event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    // Already in board coordinates: Qt remaps the position at each parent the request climbs to.
    const QPoint at = help->pos();
    for (int square = 1; square <= BoardModel::ViewCount; ++square) {
        const QString& diagnosis = diagnoses_[slotOf(square)];
        if (!diagnosis.isEmpty() && BoardGeometry::squareRect(square).contains(at)) {
            // Given the rectangle, Qt drops the tip once the pointer leaves the square.
            QToolTip::showText(help->globalPos(), tipOf(diagnosis), board_,
                               BoardGeometry::squareRect(square));
            return true;
        }
    }
    return false;
}
