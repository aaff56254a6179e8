#pragma once

#include <QWidget>

// A ring drawn around, or along the edge of, what it is laid over, in black and white so that it
// shows on the board's colour, on a view and on a lit panel alike, and never takes the pointer.
class Outline : public QWidget {
    Q_OBJECT

public:
    enum class Look {
        Focus,  // solid, where the keyboard is: around a button, a view or a mark
        Held,   // thick and dashed, along the edge of a view that is picked up
        Target, // dashed, in the gap around the square a picked-up view would be put on
    };

    Outline(Look look, QWidget* parent);

    // How far the ring lies outside the area it marks.
    int reach() const;
    // Covers the area, given in the parent's coordinates, with the ring's reach around it.
    void surround(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};
