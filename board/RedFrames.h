#pragma once

#include "model/BoardModel.h"

#include <QObject>
#include <QString>

#include <array>

class Shape;
class QWidget;

// The red frames of a corrected board and what each says: why its square is wrong. The pupil
// reads it as a tool tip wherever the pointer rests over the square, whatever lies on it; a
// screen reader as the description of the frame. The frame stands for the square because it is
// on screen exactly while the diagnosis holds, around the square, and never moves: the panel is
// hidden after a correction (and a hidden control is not offered to screen readers), and the
// tile there is a view that the pupil may carry away.
class RedFrames : public QObject {
    Q_OBJECT

public:
    // Watches the board for tool tip requests.
    RedFrames(QWidget* board, const std::array<Shape*, BoardModel::ViewCount>& frames);

    void show(int square, const QString& diagnosis);
    // Every frame goes, and what they said with them.
    void hideAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* board_;
    std::array<Shape*, BoardModel::ViewCount> frames_;
    std::array<QString, BoardModel::ViewCount> diagnoses_;
};
