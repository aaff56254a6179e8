/*
 * Shows five view boxes and lets the pupil draw, erase and undo strokes between grid nodes, by
 * mouse or keyboard. Both ways of input set a start node and end in finishLine, which adds a
 * stroke; strokes and erasures go through change, which keeps whole copies of the drawings for
 * undo and redo. Positions inside a box are counted in cells from its lower left corner, with y
 * upwards, and pixelOf and nodeAt convert to and from the screen. layOut must run before either,
 * as it sets the boxes, the cell size and the origin.
 */
#include "SketchBoard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using Placement::Place;

namespace {

constexpr int kGap = 1; // cells between boxes
constexpr double kMargin = 12;
constexpr std::array<Place, 5> kShown{Place::Above, Place::Left, Place::Centre, Place::Right,
                                      Place::Below};
const QColor kInk(20, 20, 30);
const QColor kGiven(70, 70, 90);
const QColor kGrid(200, 205, 210);
const QColor kBox(150, 160, 165);

Stroke::Point pointOf(QPoint cell) {
    return {cell.x() * Stroke::Unit, cell.y() * Stroke::Unit};
}

// Distance from p to the segment, not to the endless line: t is where p falls along it, clamped to
// the ends. For a (0,0), b (4,0) and p (5,1), t is 20/16, clamped to 1, and the distance is about
// 1.41. The ends must differ, or the division is by zero; addStroke refuses such strokes.
double distanceTo(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

QPen penFor(Stroke::Kind kind, const QColor& colour, double cell) {
    QPen pen(colour, kind == Stroke::Kind::Visible ? 3 : 1.5);
    // Dash lengths count in pen widths: at 30 pixels per cell the pattern is 5 and 3, so 7.5
    // pixels drawn and 4.5 left open.
    if (kind == Stroke::Kind::Hidden)
        pen.setDashPattern({std::max(2.0, cell / 6), std::max(2.0, cell / 10)});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

SketchBoard::SketchBoard(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive with no button down, so the preview line follows the pointer whenever a start
    // node is set.
    setMouseTracking(true);
    // Qt then skips clearing the background, which obliges paintEvent to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Papel de dibujo"));
    setAccessibleDescription(tr("Las flechas mueven el cursor por los nudos de la cuadrícula, Tab "
                                "pasa al recuadro siguiente y Espacio empieza y termina una línea; "
                                "la corrección de cada línea se lee en la lista de abajo."));
}

SketchBoard::~SketchBoard() = default;

QSize SketchBoard::sizeHint() const {
    return {560, 520};
}

// The exercise stays the caller's and must outlive its use here. Strokes, history and marks are
// dropped because they belong to the earlier exercise's boxes, while the chosen pen is kept.
void SketchBoard::setExercise(const Exercise* exercise) {
    exercise_ = exercise;
    drawings_.clear();
    undo_.clear();
    redo_.clear();
    marks_.clear();
    start_.reset();
    cursor_.reset();
    if (exercise_)
        cursor_ = Node{exercise_->asked().front(), {0, 0}};
    layOut();
    update();
}

void SketchBoard::setPen(Pen pen) {
    pen_ = pen;
    start_.reset();
    update();
}

SketchBoard::Drawings SketchBoard::withGiven() const {
    Drawings all = drawings_;
    if (exercise_) {
        for (Place place : exercise_->asked()) {
            const std::vector<Stroke> given = exercise_->shown(place);
            all[place].insert(all[place].end(), given.begin(), given.end());
        }
    }
    return all;
}

void SketchBoard::setMarks(const std::map<Place, PlaceMarks>& marks, bool showMissing) {
    marks_ = marks;
    showMissing_ = showMissing;
    update();
}

// Takes the complete new state, so one undo step is one stroke or one erasure. A new change ends
// the redo branch, and the marks go because they grade the drawing as it was. The signal comes
// last, when both histories are already up to date.
void SketchBoard::change(const Drawings& next) {
    undo_.push_back(drawings_);
    redo_.clear();
    drawings_ = next;
    marks_.clear();
    update();
    emit drawingChanged();
}

void SketchBoard::undo() {
    if (undo_.empty())
        return;
    redo_.push_back(drawings_);
    drawings_ = undo_.back();
    undo_.pop_back();
    marks_.clear();
    update();
    emit drawingChanged();
}

void SketchBoard::redo() {
    if (redo_.empty())
        return;
    undo_.push_back(drawings_);
    drawings_ = redo_.back();
    redo_.pop_back();
    marks_.clear();
    update();
    emit drawingChanged();
}

void SketchBoard::addStroke(Place place, QPoint from, QPoint to) {
    if (from == to || pen_ == Pen::Eraser)
        return;
    Drawings next = drawings_;
    next[place].push_back({pointOf(from), pointOf(to),
                           pen_ == Pen::Visible ? Stroke::Kind::Visible : Stroke::Kind::Hidden});
    change(next);
}

void SketchBoard::eraseAt(Place place, QPointF cells) {
    auto& strokes = drawings_[place];
    // Searches from the newest stroke back, so of two overlapping lines the later goes first; the
    // nearest is not sought, just the first within 0.3 cells.
    const auto near = std::find_if(strokes.rbegin(), strokes.rend(), [&](const Stroke& s) {
        const QPointF a(double(s.a.x) / Stroke::Unit, double(s.a.y) / Stroke::Unit);
        const QPointF b(double(s.b.x) / Stroke::Unit, double(s.b.y) / Stroke::Unit);
        return distanceTo(cells, a, b) < 0.3;
    });
    if (near == strokes.rend())
        return;
    Drawings next = drawings_;
    // Turns the reverse position into a forward index, needed because near points into drawings_
    // and not into the copy: of three strokes the newest gives 3 - 0 - 1 = 2.
    next[place].erase(next[place].begin() + (strokes.rend() - near - 1));
    change(next);
}

void SketchBoard::resizeEvent(QResizeEvent*) {
    layOut();
}

// For a side of 3 by 2 cells, a plan of 4 by 3 and a front of 4 by 2, column and row are both 4,
// so the whole is 12 by 10 cells. In 560 by 520 pixels the width allows 44.67 pixels per cell and
// the height 49.6; the smaller is used so that both fit, and the space left over is split evenly
// between opposite sides.
void SketchBoard::layOut() {
    boxes_.clear();
    if (!exercise_)
        return;
    const QSize side = Placement::boxAt(exercise_->model(), Place::Left);
    const QSize plan = Placement::boxAt(exercise_->model(), Place::Above);
    const QSize front = Placement::boxAt(exercise_->model(), Place::Centre);
    const int column = side.width() + kGap, row = plan.height() + kGap;
    boxes_[Place::Above] = QRect(QPoint(column, 0), plan);
    boxes_[Place::Left] = QRect(QPoint(0, row), side);
    boxes_[Place::Centre] = QRect(QPoint(column, row), front);
    boxes_[Place::Right] = QRect(QPoint(column + front.width() + kGap, row), side);
    boxes_[Place::Below] = QRect(QPoint(column, row + front.height() + kGap), plan);
    const double cellsWide = 2 * column + front.width(), cellsHigh = 2 * row + front.height();
    cell_ = std::min((width() - 2 * kMargin) / cellsWide, (height() - 2 * kMargin) / cellsHigh);
    origin_ = QPointF((width() - cell_ * cellsWide) / 2, (height() - cell_ * cellsHigh) / 2);
}

QRectF SketchBoard::boxRect(Place place) const {
    const QRect box = boxes_.at(place);
    return QRectF(origin_ + QPointF(box.x(), box.y()) * cell_, QSizeF(box.size()) * cell_);
}

QPointF SketchBoard::pixelOf(Place place, const Stroke::Point& p) const {
    const QRectF box = boxRect(place);
    return {box.left() + double(p.x) / Stroke::Unit * cell_,
            box.bottom() - double(p.y) / Stroke::Unit * cell_};
}

QPointF SketchBoard::nodePixel(Place place, QPoint cell) const {
    return pixelOf(place, pointOf(cell));
}

std::optional<SketchBoard::Node> SketchBoard::nodeAt(QPointF pixel) const {
    if (!exercise_)
        return std::nullopt;
    for (Place place : exercise_->drawable()) {
        const QRectF box = boxRect(place);
        // Each box catches presses half a cell outside it; with a gap of one cell between boxes
        // the caught areas meet but do not overlap.
        if (!box.adjusted(-cell_ / 2, -cell_ / 2, cell_ / 2, cell_ / 2).contains(pixel))
            continue;
        const QSize size = boxes_.at(place).size();
        // The clamp matters in that outer band: a press half a cell left of the box rounds to -1
        // and becomes node 0.
        const int x =
            std::clamp(int(std::lround((pixel.x() - box.left()) / cell_)), 0, size.width());
        const int y =
            std::clamp(int(std::lround((box.bottom() - pixel.y()) / cell_)), 0, size.height());
        return Node{place, {x, y}};
    }
    return std::nullopt;
}

void SketchBoard::mousePressEvent(QMouseEvent* event) {
    const auto node = nodeAt(event->position());
    if (!node || event->button() != Qt::LeftButton)
        return;
    cursor_ = node;
    if (pen_ == Pen::Eraser) {
        const QRectF box = boxRect(node->place);
        // The eraser uses the exact pointer position, as a line may pass far from the nearest
        // node.
        eraseAt(node->place, QPointF((event->position().x() - box.left()) / cell_,
                                     (box.bottom() - event->position().y()) / cell_));
        return;
    }
    start_ = node;
    pointer_ = event->position();
    update();
}

void SketchBoard::mouseMoveEvent(QMouseEvent* event) {
    if (!start_)
        return;
    pointer_ = event->position();
    update();
}

void SketchBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (!start_ || event->button() != Qt::LeftButton)
        return;
    const auto end = nodeAt(event->position());
    if (end && end->cell == start_->cell && end->place == start_->place)
        return; // a click: the line goes on to the next click
    if (end)
        finishLine(*end);
    start_.reset();
    update();
}

// Nodes are counted per box, so a line ending in another box is dropped, though the cursor still
// moves there. The keyboard passes cursor_'s own node as end, so cursor_ must not be cleared
// before it is assigned.
void SketchBoard::finishLine(const Node& end) {
    if (start_ && end.place == start_->place)
        addStroke(end.place, start_->cell, end.cell);
    start_.reset();
    cursor_ = end;
    update();
}

void SketchBoard::moveCursor(int dx, int dy) {
    if (!cursor_)
        return;
    const QSize size = boxes_.at(cursor_->place).size();
    // Both borders hold nodes, so the range includes the size itself: a box 4 cells wide has
    // columns 0 to 4.
    cursor_->cell = QPoint(std::clamp(cursor_->cell.x() + dx, 0, size.width()),
                           std::clamp(cursor_->cell.y() + dy, 0, size.height()));
    pointer_ = pixelOf(cursor_->place, pointOf(cursor_->cell));
    update();
}

void SketchBoard::cycleBox(bool forward) {
    const std::vector<Place> places = exercise_ ? exercise_->drawable() : std::vector<Place>{};
    if (places.empty() || !cursor_)
        return;
    auto at = std::find(places.begin(), places.end(), cursor_->place) - places.begin();
    const auto count = qsizetype(places.size());
    // Adding count - 1 steps back without a negative remainder: of three boxes, from 0 back gives
    // (0 + 2) % 3 = 2.
    at = (at + (forward ? 1 : count - 1)) % count;
    cursor_ = Node{places[std::size_t(at)], {0, 0}};
    start_.reset();
    update();
}

bool SketchBoard::focusNextPrevChild(bool next) {
    // Tab goes from box to box while there is more than one; then on to the next control.
    if (exercise_ && exercise_->drawable().size() > 1 && cursor_) {
        const auto places = exercise_->drawable();
        // Tabbing on from the last box, or back from the first, leaves the board; otherwise
        // keyboard users could not get out of it.
        const bool last = cursor_->place == (next ? places.back() : places.front());
        if (!last) {
            cycleBox(next);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void SketchBoard::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        return moveCursor(-1, 0);
    case Qt::Key_Right:
        return moveCursor(1, 0);
    case Qt::Key_Up:
        return moveCursor(0, 1);
    case Qt::Key_Down:
        return moveCursor(0, -1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!cursor_)
            return;
        if (pen_ == Pen::Eraser)
            return eraseAt(cursor_->place, QPointF(cursor_->cell));
        if (start_)
            return finishLine(*cursor_);
        start_ = cursor_;
        pointer_ = pixelOf(cursor_->place, pointOf(cursor_->cell));
        return update();
    case Qt::Key_Escape:
        start_.reset();
        return update();
    default:
        QWidget::keyPressEvent(event);
    }
}

void SketchBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 247, 232));
    if (!exercise_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    for (Place place : kShown)
        paintBox(painter, place);
    for (Place place : kShown) {
        for (const Stroke& s : exercise_->shown(place))
            paintStroke(painter, place, s, kGiven);
        const auto own = drawings_.find(place);
        // In a marked place the pupil's strokes are left to paintMarks, which draws them in the
        // colours of their verdicts.
        if (own != drawings_.end() && !marks_.count(place))
            for (const Stroke& s : own->second)
                paintStroke(painter, place, s, kInk);
    }
    paintMarks(painter);
    if (start_) {
        const QPointF from = pixelOf(start_->place, pointOf(start_->cell));
        painter.setPen(penFor(pen_ == Pen::Hidden ? Stroke::Kind::Hidden : Stroke::Kind::Visible,
                              QColor(40, 90, 200), cell_));
        painter.drawLine(from, pointer_);
    }
    if (cursor_ && hasFocus()) {
        painter.setPen(QPen(QColor(40, 90, 200), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(pixelOf(cursor_->place, pointOf(cursor_->cell)), 5, 5);
    }
}

void SketchBoard::paintBox(QPainter& painter, Place place) const {
    const QRectF box = boxRect(place);
    const auto drawable = exercise_->drawable();
    if (std::find(drawable.begin(), drawable.end(), place) != drawable.end()) {
        painter.setPen(QPen(kGrid, 1));
        const QSize size = boxes_.at(place).size();
        for (int x = 0; x <= size.width(); ++x)
            painter.drawLine(QPointF(box.left() + x * cell_, box.top()),
                             QPointF(box.left() + x * cell_, box.bottom()));
        for (int y = 0; y <= size.height(); ++y)
            painter.drawLine(QPointF(box.left(), box.top() + y * cell_),
                             QPointF(box.right(), box.top() + y * cell_));
    }
    painter.setPen(QPen(kBox, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Drawn 4 pixels outside the box so that the frame does not cover strokes along its edges.
    painter.drawRect(box.adjusted(-4, -4, 4, 4));
}

void SketchBoard::paintStroke(QPainter& painter, Place place, const Stroke& stroke,
                              const QColor& colour) const {
    painter.setPen(penFor(stroke.kind, colour, cell_));
    painter.drawLine(pixelOf(place, stroke.a), pixelOf(place, stroke.b));
}

void SketchBoard::paintMarks(QPainter& painter) const {
    // Each verdict has its sign beside the colour: a tick, a cross, a "!" and a "?".
    static const std::map<Grader::Verdict, std::pair<QColor, QString>> signs{
        {Grader::Verdict::Right, {QColor(0, 120, 40), QStringLiteral("✓")}},
        {Grader::Verdict::Extra, {QColor(190, 0, 0), QStringLiteral("✗")}},
        {Grader::Verdict::WrongKind, {QColor(190, 90, 0), QStringLiteral("!")}},
        {Grader::Verdict::Missing, {QColor(30, 60, 200), QStringLiteral("?")}}};
    for (const auto& [place, marks] : marks_) {
        for (std::size_t i = 0; i < marks.marks.size(); ++i) {
            const Grader::Mark& mark = marks.marks[i];
            // Missing lines stay hidden until the solution may be shown, or the first correction
            // would give it away.
            if (mark.verdict == Grader::Verdict::Missing && !showMissing_)
                continue;
            const auto& [colour, sign] = signs.at(mark.verdict);
            Stroke drawn = mark.stroke;
            if (mark.verdict == Grader::Verdict::Missing)
                drawn.kind = Stroke::Kind::Hidden; // dashed, whatever it should be
            else if (mark.verdict == Grader::Verdict::WrongKind)
                drawn.kind = drawn.kind == Stroke::Kind::Visible ? Stroke::Kind::Hidden
                                                                 : Stroke::Kind::Visible;
            paintStroke(painter, place, drawn, colour);
            const QPointF middle =
                (pixelOf(place, mark.stroke.a) + pixelOf(place, mark.stroke.b)) / 2;
            // Numbers may be fewer than the marks or zero, and then the sign stands alone; with
            // number 3 a cross reads ✗3.
            const int number = i < marks.numbers.size() ? marks.numbers[i] : 0;
            const QString label = number > 0 ? sign + QString::number(number) : sign;
            painter.setPen(colour);
            painter.drawText(QRectF(middle + QPointF(3, -16), QSizeF(40, 16)), label);
        }
    }
}
