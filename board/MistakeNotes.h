#pragma once

#include <QLabel>

// Where a corrected board explains itself, in the window beside the crosses, where the views
// rested before they glided to their squares: first, once per correction with mistakes, how to
// find the explanations; then the explanation of each wrong square pointed at or chosen. It
// wraps its sentences within its width and has nothing to close: it goes with the red frames.
class MistakeNotes : public QLabel {
    Q_OBJECT

public:
    explicit MistakeNotes(QWidget* board);

    void showHint();
    void explain(int square, const QString& sentence);
    void clear();
};
