#pragma once

#include "model/BoardModel.h"

#include <QObject>
#include <QString>

#include <array>

class MistakeMark;
class MistakeNotes;
class Shape;
class QWidget;

// The red frames of a corrected board and what each says: why its square is wrong. Each wrong
// square also carries a mark in its corner, so that it is told apart from a right one without
// its colour. The pupil reads the explanation as a tool tip wherever the pointer rests over the
// square, whatever lies on it, and in the notes beside the crosses when the square is clicked or
// its mark focused; a screen reader as the description of the frame and of the mark. The frame
// stands for the square because it is on screen exactly while the diagnosis holds, around the
// square, and never moves: the panel is hidden after a correction (and a hidden control is not
// offered to screen readers), and the tile there is a view that the pupil may carry away.
class RedFrames : public QObject {
    Q_OBJECT

public:
    // Watches the board for tool tip requests; makes the marks and the notes.
    RedFrames(QWidget* board, const std::array<Shape*, BoardModel::ViewCount>& frames);

    void show(int square, const QString& diagnosis);
    // After a correction has shown its frames: tells once how they explain themselves, if any.
    void announce();
    // Shows the square's explanation in the notes, if it is wrong.
    void explain(int square);
    // Every frame goes, and what they said with them.
    void hideAll();
    const MistakeMark* mark(int square) const;
    const MistakeNotes* notes() const { return notes_; }
    // The tool tip's text for a sentence: rich text, which the toolkit wraps.
    static QString tipOf(const QString& diagnosis);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* board_;
    std::array<Shape*, BoardModel::ViewCount> frames_;
    std::array<MistakeMark*, BoardModel::ViewCount> marks_{};
    std::array<QString, BoardModel::ViewCount> diagnoses_;
    MistakeNotes* notes_;
};
