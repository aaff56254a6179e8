#pragma once

#include "croquis/Exercise.h"
#include "croquis/Grader.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// The paper of a drawing exercise: the placement boxes of the system drawn lightly about the
// front view, a grid of the object's cells in the boxes the pupil draws in, the given lines,
// and the pupil's lines from grid node to grid node, with two pens, by pointer or keyboard
// (arrows move a cursor over the nodes, Tab to the next box, Space starts and ends a line).
// After a correction each line carries its mark, a sign as well as a colour.
class SketchBoard : public QWidget {
    Q_OBJECT

public:
    enum class Pen { Visible, Hidden, Eraser };
    using Drawings = std::map<Placement::Place, std::vector<Stroke>>;
    struct PlaceMarks {
        std::vector<Grader::Mark> marks;
        std::vector<int> numbers; // the sentence of each mark, from 1; 0 for none
    };

    explicit SketchBoard(QWidget* parent = nullptr);
    ~SketchBoard() override;

    void setExercise(const Exercise* exercise);
    void setPen(Pen pen);
    Pen pen() const { return pen_; }
    // The pupil's own lines, and with them the given ones, as a drawing to grade.
    const Drawings& drawings() const { return drawings_; }
    Drawings withGiven() const;
    // Marks to show until the drawing changes; missing lines shown only when asked.
    void setMarks(const std::map<Placement::Place, PlaceMarks>& marks, bool showMissing);
    void undo();
    void redo();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Adds a line of the current pen between two nodes of a box, in cells.
    void addStroke(Placement::Place place, QPoint from, QPoint to);
    // Where a node of a box lies on the widget, in pixels.
    QPointF nodePixel(Placement::Place place, QPoint cell) const;
    QSize sizeHint() const override;

signals:
    void drawingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Node {
        Placement::Place place;
        QPoint cell;
    };
    void layOut();
    QRectF boxRect(Placement::Place place) const;
    QPointF pixelOf(Placement::Place place, const Stroke::Point& point) const;
    std::optional<Node> nodeAt(QPointF pixel) const;
    void change(const Drawings& next);
    void eraseAt(Placement::Place place, QPointF cells);
    void moveCursor(int dx, int dy);
    void cycleBox(bool forward);
    void finishLine(const Node& end);
    void paintBox(QPainter& painter, Placement::Place place) const;
    void paintStroke(QPainter& painter, Placement::Place place, const Stroke& stroke,
                     const QColor& colour) const;
    void paintMarks(QPainter& painter) const;

    const Exercise* exercise_ = nullptr;
    Pen pen_ = Pen::Visible;
    Drawings drawings_;
    std::vector<Drawings> undo_;
    std::vector<Drawings> redo_;
    std::map<Placement::Place, PlaceMarks> marks_;
    bool showMissing_ = false;
    std::map<Placement::Place, QRect> boxes_; // in cells, y down, on the paper
    double cell_ = 20;
    QPointF origin_;
    std::optional<Node> start_; // the first end of a line being drawn
    std::optional<Node> cursor_;
    QPointF pointer_;
};
