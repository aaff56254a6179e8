/*
 * Tests the path from a model to the lines and pixels of a sheet. Some tests hand stretches
 * straight to Drawing, to check how it joins them into runs and compares two drawings. The others
 * parse a model written as text, build its mesh where they need one, and look at the finished
 * views, the list of views that look alike, or the shaded picture with its arrow. Painted pixels
 * are checked against the geometry they came from, so drawing and image must use the same view and
 * scale.
 */
#include "sheets/Drawing.h"
#include "sheets/LinePattern.h"
#include "sheets/Mesh.h"
#include "sheets/Picture.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

using Stretches = std::vector<Projector::Stretch>;
using Lines = QList<QLineF>;
using ViewPairs = QList<QPair<int, int>>;
// Needed for stretches to pass through QVariant as test data. The two QList aliases do without it,
// since Qt registers lists and pairs of types it already knows.
Q_DECLARE_METATYPE(Stretches)

namespace {

// The limit lies above mid grey, so a black line that covers half a pixel on white, about 127,
// still counts as ink, while white at 255 does not.
bool isInk(QRgb p) {
    return qGray(p) < 160;
}

// A grey pixel can't pass, since its three channels are equal and red must be above 140 while
// green is below 100. Black edges and grey faces are therefore not taken for the arrow.
bool isArrowRed(QRgb p) {
    return qRed(p) > 140 && qGreen(p) < 100 && qBlue(p) < 110;
}

// The fourth field, which marks a whole edge, is left at its default here and in hidden; rows that
// need it set write the stretch out in full.
Projector::Stretch seen(QPointF a, QPointF b) {
    return {a, b, true};
}

Projector::Stretch hidden(QPointF a, QPointF b) {
    return {a, b, false};
}

// The same lines within a hundredth of a pixel, in any order and direction.
bool sameLines(const std::vector<QLineF>& got, const Lines& expected) {
    const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 0.01; };
    // The counts must agree as well, so a line left in two pieces fails even if both lie on the
    // expected one.
    return qsizetype(got.size()) == expected.size() &&
           std::all_of(got.begin(), got.end(), [&](const QLineF& g) {
               return std::any_of(expected.begin(), expected.end(), [&](const QLineF& e) {
                   return (near(g.p1(), e.p1()) && near(g.p2(), e.p2())) ||
                          (near(g.p1(), e.p2()) && near(g.p2(), e.p1()));
               });
           });
}

// Distance to the segment, not to the endless line through it: the foot of the perpendicular is
// clamped to the two ends. For (0, 0)-(10, 0) and the point (13, 4), t is 1.3, clamped to 1, and
// the result is 5, measured from (10, 0). The segment must have some length, since its square is
// the divisor.
double distance(const QLineF& segment, QPointF p) {
    const QPointF d = segment.p2() - segment.p1();
    const double t =
        std::clamp(QPointF::dotProduct(p - segment.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, segment.p1() + d * t).length();
}

bool nearAny(const std::vector<QLineF>& lines, QPointF p, double within) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QLineF& l) { return distance(l, p) <= within; });
}

// Another line that crosses the run, not along it, passes within a pixel.
bool nearCrossing(const std::vector<QLineF>& lines, QPointF p, const QLineF& run) {
    // The sine is near 0 for lines at 0 or 180 degrees to each other, so the run itself, which is
    // in the list, and its parallels drop out whichever way they point. The limit of 0.1 is an
    // angle of about 6 degrees.
    return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
        return std::abs(std::sin(qDegreesToRadians(l.angleTo(run)))) > 0.1 && distance(l, p) <= 1;
    });
}

// The pixels a thin line along the run passes through, one per step along its main axis.
std::vector<QPoint> pixelsAlong(const QLineF& run) {
    // A steep run has x and y exchanged so that one loop serves both cases, and the result is
    // exchanged back. The run (50, 80)-(50, 20) becomes (80, 50)-(20, 50), is swapped to go
    // upwards, and gives the 61 pixels from (50, 20) to (50, 80).
    const bool x = std::abs(run.dx()) >= std::abs(run.dy());
    QPointF from = x ? run.p1() : run.p1().transposed();
    QPointF to = x ? run.p2() : run.p2().transposed();
    if (from.x() > to.x())
        std::swap(from, to);
    std::vector<QPoint> pixels;
    const double length = to.x() - from.x();
    // The small margin keeps an end pixel that rounding has pushed just past a whole number, such
    // as a start at 20.0000001.
    for (int i = int(std::ceil(from.x() - 1e-6)); i <= int(std::floor(to.x() + 1e-6)); ++i) {
        // A run of no length would divide by zero; it yields at most its one pixel.
        const double t = length > 1e-9 ? (i - from.x()) / length : 0.0;
        const int j = int(std::floor(from.y() + t * (to.y() - from.y()) + 0.5));
        pixels.push_back(x ? QPoint(i, j) : QPoint(j, i));
    }
    return pixels;
}

// A box outline of 60 pixels, the frame most of the rows below draw their lines in.
Stretches box() {
    return {seen({20, 20}, {80, 20}), seen({80, 20}, {80, 80}), seen({80, 80}, {20, 80}),
            seen({20, 80}, {20, 20})};
}

// A seen line as a surface's outline gives it: many short whole edges end to end, each end off
// the line by a trace of rounding, one way or the other.
Stretches tessellated(QPointF from, QPointF to, int pieces) {
    Stretches result;
    // At right angles to the line and a ten-millionth of its length. For the slanted row, about
    // 69.5 pixels long, that is some 0.000007 pixels, far inside the hundredth that sameLines
    // allows.
    const QPointF across = QPointF(from.y() - to.y(), to.x() - from.x()) * 1e-7;
    const auto at = [&](int i) {
        // The last factor goes through -1, 0 and 1, so neighbouring pieces are not quite parallel.
        // Two pieces still meet exactly, as both get their common end from the same i.
        return from + (to - from) * (double(i) / pieces) + across * (i % 3 - 1);
    };
    for (int i = 0; i < pieces; ++i)
        result.push_back({at(i), at(i + 1), true, true});
    return result;
}

Stretches operator+(Stretches a, const Stretches& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Small models with wedges going down every way.
const char* kRoof = "capa\nXXX\nXXX\ncapa\n^^X\n...\n";
// Layers run from the bottom up, each after a line "capa", and rows from back to front. X is a
// cube, a dot an empty cell, and the signs > < v ^ are wedges going down to the right, left, front
// and back.
const char* kSlopes = "capa\n>XX\nXXX\ncapa\n..X\n.vv\n";
// A cube in the middle of the top layer with a wedge falling away from it on each of its four
// sides, and cubes at the corners.
const char* kEveryWay = "capa\nXXX\nXXX\nXXX\ncapa\nX^X\n<X>\nXvX\n";

} // namespace

class TestSheetDrawing : public QObject {
    Q_OBJECT

private slots:
    // The one test without a _data slot, so it runs once.
    void trianglesBehindCubesChangeNoView();
    void stretchesOnOneLineMakeOneRun_data();
    void stretchesOnOneLineMakeOneRun();
    void hiddenRunsAreDashedEndToEndAndSeenRunsAreWhole_data();
    void hiddenRunsAreDashedEndToEndAndSeenRunsAreWhole();
    void twinsAreTheSameLinesWhateverTheDashes_data();
    void twinsAreTheSameLinesWhateverTheDashes();
    void sheetNamesTheViewsThatLookTheSame_data();
    void sheetNamesTheViewsThatLookTheSame();
    void pictureShowsEverySlopeAsAFace_data();
    void pictureShowsEverySlopeAsAFace();
    void arrowPointsAtTheFrontFaceAlongTheFrontView_data();
    void arrowPointsAtTheFrontFaceAlongTheFrontView();
};

void TestSheetDrawing::stretchesOnOneLineMakeOneRun_data() {
    QTest::addColumn<Stretches>("stretches");
    QTest::addColumn<Lines>("visible");
    QTest::addColumn<Lines>("hiddenRuns");
    QTest::newRow("hidden pieces that overlap")
        << Stretches{hidden({10, 50}, {40, 50}), hidden({30, 50}, {70, 50})} << Lines{}
        << Lines{{10, 50, 70, 50}};
    // Three stretches cover the same ground, and one runs the other way. Joining must depend
    // neither on direction nor on order, and the result is a single run from (20, 20) to (50, 50).
    QTest::newRow("a diagonal cut at its midpoint, one half backwards, over the edge under it")
        << Stretches{hidden({20, 20}, {35, 35}), hidden({50, 50}, {35, 35}),
                     hidden({20, 20}, {50, 50})}
        << Lines{} << Lines{{20, 20, 50, 50}};
    // Seen wins over hidden where both lie on one line: 10 to 70 less 30 to 50 leaves the hidden
    // runs 10 to 30 and 50 to 70.
    QTest::newRow("a seen stretch takes its place from the hidden line")
        << Stretches{hidden({10, 50}, {70, 50}), seen({30, 50}, {50, 50})}
        << Lines{{30, 50, 50, 50}} << Lines{{10, 50, 30, 50}, {50, 50, 70, 50}};
    QTest::newRow("seen pieces that touch")
        << Stretches{seen({10, 30}, {30, 30}), seen({60, 30}, {30, 30})} << Lines{{10, 30, 60, 30}}
        << Lines{};
    // Bounds the tolerance for being on one line: two pixels aside is already another line.
    QTest::newRow("parallel lines two pixels apart")
        << Stretches{hidden({10, 50}, {70, 50}), hidden({10, 52}, {70, 52})} << Lines{}
        << Lines{{10, 50, 70, 50}, {10, 52, 70, 52}};
    QTest::newRow("crossing lines")
        << Stretches{hidden({10, 50}, {70, 50}), hidden({40, 20}, {40, 80})} << Lines{}
        << Lines{{10, 50, 70, 50}, {40, 20, 40, 80}};
    // A seen piece of 0.4 pixels standing alone is dropped. The next row has the same piece marked
    // as a whole edge, and there it must stay, so length alone does not decide.
    QTest::newRow("a speck left by the depth buffer")
        << Stretches{seen({50, 10}, {50, 40}), seen({50, 60}, {50, 60.4})}
        << Lines{{50, 10, 50, 40}} << Lines{};
    QTest::newRow("a short edge whole, kept")
        << Stretches{seen({50, 10}, {50, 40}), {{50, 60}, {50, 60.4}, true, true}}
        << Lines{{50, 10, 50, 40}, {50, 60, 50, 60.4}} << Lines{};
    // The 40 pieces are about 1.7 pixels each and must come out as one run.
    QTest::newRow("a slanted outline in many short pieces, ends rounded apart")
        << tessellated({10, 20}, {70, 55}, 40) << Lines{{10, 20, 70, 55}} << Lines{};
}

void TestSheetDrawing::stretchesOnOneLineMakeOneRun() {
    QFETCH(Stretches, stretches);
    QFETCH(Lines, visible);
    QFETCH(Lines, hiddenRuns);
    // Joining is done by the time the constructor returns, so both lists can be read at once and
    // no image is needed.
    const Drawing drawing(stretches);
    QVERIFY(sameLines(drawing.visible(), visible));
    QVERIFY(sameLines(drawing.hidden(), hiddenRuns));
}

void TestSheetDrawing::hiddenRunsAreDashedEndToEndAndSeenRunsAreWhole_data() {
    QTest::addColumn<QString>("model");
    QTest::newRow("roof sloping back") << kRoof;
    QTest::newRow("slopes right and forward") << kSlopes;
    QTest::newRow("slopes every way") << kEveryWay;
}

// Along every hidden run, away from other lines, dashes of a few pixels and gaps of two or three
// follow each other to its end; every seen run is ink from end to end.
void TestSheetDrawing::hiddenRunsAreDashedEndToEndAndSeenRunsAreWhole() {
    QFETCH(QString, model);
    const SolidModel solid = SolidModel::parse(model);
    const int scale = SheetMaker::scaleFor(solid);
    int hiddenRuns = 0;
    for (const auto view : SheetMaker::FirstAngle) {
        // The drawing tells where the runs should be and the image what was painted. Both come
        // from the same solid, view and scale, so a run's coordinates can be used as pixel
        // positions.
        const Drawing drawing = SheetMaker::drawingOf(solid, view, scale);
        const QImage image = SheetMaker::drawView(solid, view, scale);
        for (const QLineF& run : drawing.hidden()) {
            ++hiddenRuns;
            // The first two hold the length of the current streak of ink or of blank, the last two
            // how many streaks have begun. Two inked pixels, two blank and one inked give 2 dashes
            // and 1 gap.
            int lit = 0, dark = 0, dashes = 0, gaps = 0;
            for (const QPoint& p : pixelsAlong(run)) {
                // Ink here may belong to another line, so the pixel tells nothing about the
                // dashes. The streaks start afresh beyond it, or a dash, a crossing and the next
                // dash would add up to one that is too long.
                if (nearAny(drawing.visible(), p, 2) || nearCrossing(drawing.hidden(), p, run)) {
                    lit = dark = 0;
                    continue;
                }
                const bool ink = isInk(image.pixel(p));
                // A streak begins at the pixel where its counter is still 0, so this must come
                // before the counters are updated.
                dashes += ink && lit == 0;
                gaps += !ink && dark == 0;
                lit = ink ? lit + 1 : 0;
                dark = ink ? 0 : dark + 1;
                // Only upper limits are checked at each pixel, since a streak may be cut short by
                // the end of the run or by a skipped stretch.
                QVERIFY2(
                    lit <= LinePattern::DashOn + 4 && dark <= LinePattern::DashOff + 1,
                    qPrintable(QStringLiteral("view %1, hidden run (%2, %3)-(%4, %5) at %6, %7")
                                   .arg(int(view))
                                   .arg(run.x1())
                                   .arg(run.y1())
                                   .arg(run.x2())
                                   .arg(run.y2())
                                   .arg(p.x())
                                   .arg(p.y())));
            }
            // A run under 10 pixels may have no room for two dashes and a gap, so it is let off.
            QVERIFY(run.length() < 10 || (dashes >= 2 && gaps >= 1));
        }
        for (const QLineF& run : drawing.visible()) {
            // Goes in half-pixel steps so that no pixel on the way is jumped over, and stays one
            // pixel clear of both ends, where rounding could land outside the line.
            for (double at = 1; at < run.length() - 1; at += 0.5) {
                const QPointF p = run.pointAt(at / run.length());
                QVERIFY(isInk(image.pixel(int(std::floor(p.x())), int(std::floor(p.y())))));
            }
        }
    }
    // Without this the test would pass with nothing checked if the models gave no hidden runs.
    QVERIFY(hiddenRuns >= 2);
}

void TestSheetDrawing::twinsAreTheSameLinesWhateverTheDashes_data() {
    QTest::addColumn<Stretches>("first");
    QTest::addColumn<Stretches>("second");
    QTest::addColumn<bool>("twins");
    // Crosses the box from its left side to its right, halfway down.
    const Stretches line{hidden({20, 50}, {80, 50})};
    // The cut at 47 would restart the dash pattern if the pieces were painted one by one; compared
    // as joined runs the two drawings are equal.
    QTest::newRow("a hidden line whole and in two pieces")
        << box() + line << box() + Stretches{hidden({20, 50}, {47, 50}), hidden({47, 50}, {80, 50})}
        << true;
    QTest::newRow("the same lines in another order and direction")
        << box() + line
        << Stretches{hidden({80, 50}, {20, 50}), seen({20, 20}, {20, 80}), seen({80, 80}, {20, 80}),
                     seen({80, 20}, {80, 80}), seen({80, 20}, {20, 20})}
        << true;
    // The ends are off by 0.6 and 0.5 pixels and still match. The rows below, with a shift of two
    // pixels and an end three pixels short, must not, so the tolerance has to lie between.
    QTest::newRow("ends less than a pixel apart")
        << box() + line << box() + Stretches{hidden({20.6, 50}, {79.5, 50})} << true;
    // The geometry is identical and only visibility differs, which is enough to tell two drawings
    // apart.
    QTest::newRow("seen where the other is hidden")
        << box() + line << box() + Stretches{seen({20, 50}, {80, 50})} << false;
    QTest::newRow("a line two pixels lower")
        << box() + line << box() + Stretches{hidden({20, 52}, {80, 52})} << false;
    QTest::newRow("a hidden line three pixels shorter")
        << box() + line << box() + Stretches{hidden({20, 50}, {77, 50})} << false;
    QTest::newRow("a line more") << box() + line
                                 << box() + line + Stretches{hidden({50, 20}, {50, 80})} << false;
}

void TestSheetDrawing::twinsAreTheSameLinesWhateverTheDashes() {
    QFETCH(Stretches, first);
    QFETCH(Stretches, second);
    QFETCH(bool, twins);
    // Asked both ways because matching within a tolerance, or looking for each line of one drawing
    // in the other, could give an answer that depends on which comes first.
    QCOMPARE(Drawing(first).sameAs(Drawing(second)), twins);
    QCOMPARE(Drawing(second).sameAs(Drawing(first)), twins);
}

void TestSheetDrawing::sheetNamesTheViewsThatLookTheSame_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<ViewPairs>("twins");
    // A chair whose missing leg, seen from below, falls where its back falls seen from above: the
    // two plans are one drawing, though dashed lines once made their pixels differ.
    QTest::newRow("chair alike from above and below")
        << "capa\nXX\nX.\ncapa\nXX\nXX\ncapa\n.X\n..\n"
        << ViewPairs{{7, 12}};
    // The gap is now at the front left instead of the front right, so from below it falls on the
    // other side from the chair's back. The empty list also means that the first model, the same
    // in both rows, has no twins of its own.
    QTest::newRow("the missing leg moved") << "capa\nXX\n.X\ncapa\nXX\nXX\ncapa\n.X\n..\n"
                                           << ViewPairs{};
}

void TestSheetDrawing::sheetNamesTheViewsThatLookTheSame() {
    QFETCH(QString, second);
    QFETCH(ViewPairs, twins);
    const SolidModel first = SolidModel::parse(QString::fromLatin1(kSlopes));
    QCOMPARE(SheetMaker::make(first, SolidModel::parse(second)).identicalViews, twins);
}

void TestSheetDrawing::pictureShowsEverySlopeAsAFace_data() {
    QTest::addColumn<QString>("model");
    QTest::newRow("down to the right") << "capa\nXX\nXX\ncapa\nX>\nX>\n";
    QTest::newRow("down to the left") << "capa\nXX\nXX\ncapa\n<X\n<X\n";
    QTest::newRow("down to the front") << "capa\nXX\nXX\ncapa\nXX\nvv\n";
    QTest::newRow("down to the back") << "capa\nXX\nXX\ncapa\n^^\nXX\n";
    QTest::newRow("every way at once") << kEveryWay;
}

// Each slope faces the eye well away from edge-on, and some of it shows in the picture.
void TestSheetDrawing::pictureShowsEverySlopeAsAFace() {
    QFETCH(QString, model);
    const SolidModel solid = SolidModel::parse(model);
    const Mesh mesh = Mesh::build(solid);
    const Picture::Layout layout = Picture::layoutFor(mesh);
    const Projector projector(mesh, layout.basis, layout.scale, layout.origin,
                              QSize(Picture::Width, Picture::Height), 1);
    // Normals here have whole components, such as (1, 0, 1) for a slope, so the cast loses nothing
    // and the three numbers can serve as a map key.
    const auto key = [](const Vec3& n) { return std::array<int, 3>{int(n.x), int(n.y), int(n.z)}; };
    std::map<std::array<int, 3>, int> shown;
    for (const Mesh::Triangle& t : mesh.triangles()) {
        const auto& n = t.normal;
        // A slope's normal has both an upright and a level part. Cube faces, and the flat sides of
        // wedges, lie along one axis and are left out.
        if (n.z != 0 && (n.x != 0 || n.y != 0))
            shown[key(n)] = 0;
    }
    QVERIFY(!shown.empty());
    for (const auto& [n, count] : shown) {
        const Vec3& f = layout.basis.forward;
        // The minus sign is there because forward points away from the eye, while a face in view
        // points towards it. Dividing by the root of 2 gives the normal length 1, so 1 is face on
        // and 0 edge on; 0.15 is about 9 degrees from edge on.
        const double facing = -(n[0] * f.x + n[1] * f.y + n[2] * f.z) / std::sqrt(2.0);
        QVERIFY2(facing > 0.15, qPrintable(QString::number(facing)));
    }
    for (int y = 0; y < Picture::Height; ++y)
        for (int x = 0; x < Picture::Width; ++x) {
            // Asks at the pixel's centre; a negative answer means that no triangle lies there.
            const int t = projector.triangleAt(QPointF(x + 0.5, y + 0.5));
            // The lookup comes first because indexing the map would add an entry for each cube
            // face met.
            if (t >= 0 && shown.count(key(mesh.triangles()[std::size_t(t)].normal)))
                ++shown[key(mesh.triangles()[std::size_t(t)].normal)];
        }
    for (const auto& [n, count] : shown)
        QVERIFY2(count > 0,
                 qPrintable(QStringLiteral("slope %1 %2 %3").arg(n[0]).arg(n[1]).arg(n[2])));
}

void TestSheetDrawing::arrowPointsAtTheFrontFaceAlongTheFrontView_data() {
    QTest::addColumn<QString>("model");
    QTest::newRow("corner cube") << "capa\nXXX\nXXX\nXXX\ncapa\n...\n...\n..X\n";
    QTest::newRow("front row with a gap") << "capa\nXXX\nX.X\ncapa\nXXX\nXXX\n";
    // With the wedge at the front, the arrow has to find an upright face beside it, as a slope
    // would fail the check on the normal.
    QTest::newRow("slope in front") << "capa\nXX\nvX\n";
    QTest::newRow("seen from the left") << "capa\nXX\nXX\ncapa\n<X\n<X\n";
}

void TestSheetDrawing::arrowPointsAtTheFrontFaceAlongTheFrontView() {
    QFETCH(QString, model);
    const SolidModel solid = SolidModel::parse(model);
    const Mesh mesh = Mesh::build(solid);
    const Picture::Layout layout = Picture::layoutFor(mesh);
    const QLineF& arrow = layout.arrow;
    // Along the front view's line of sight, +y, as the picture shows it.
    const QLineF sight(QPointF(), QPointF(layout.basis.right.y, -layout.basis.up.y));
    // angleTo answers from 0 up to 360, so a tiny turn the other way reads as nearly 360, and both
    // ends of the range must pass.
    QVERIFY(std::abs(arrow.angleTo(sight)) < 0.5 || std::abs(arrow.angleTo(sight)) > 359.5);
    // Just past the tip lies a face turned to the front.
    const Projector projector(mesh, layout.basis, layout.scale, layout.origin,
                              QSize(Picture::Width, Picture::Height), 3);
    // A position above 1 lies beyond the line's second point, which is the tip: this one is 1.5
    // pixels past it, whatever the arrow's length.
    const int t = projector.triangleAt(arrow.pointAt(1 + 1.5 / arrow.length()));
    QVERIFY(t >= 0);
    const Vec3& n = mesh.triangles()[std::size_t(t)].normal;
    // The front view looks along +y, so a face turned to it has the normal (0, -1, 0).
    QVERIFY(n.x == 0 && n.y == -1 && n.z == 0);
    // The picture shows the shaft and, beyond the tail, the letter.
    const QImage picture = Picture::draw(mesh, true);
    // Counts red pixels in a square around the point: 9 pixels for radius 1, 81 for radius 4.
    const auto redNear = [&](QPointF at, int radius) {
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                count += isArrowRed(picture.pixel(int(at.x()) + dx, int(at.y()) + dy));
        return count;
    };
    for (const double along : {0.2, 0.5})
        QVERIFY(redNear(arrow.pointAt(along), 1) > 0);
    // A negative position lies behind the tail, here by 6 pixels. Ten red pixels of the 81 are
    // asked for, so that a stray one is not taken for the letter.
    QVERIFY(redNear(arrow.pointAt(-6 / arrow.length()), 4) >= 10);
}

void TestSheetDrawing::trianglesBehindCubesChangeNoView() {
    // Every kind of cell mixed through five layers: cubes stand in front of every kind.
    const QString kinds = QStringLiteral("XX.>X<vX^");
    QString text;
    for (int z = 0; z < 5; ++z) {
        text += QStringLiteral("capa\n");
        for (int r = 0; r < 5; ++r) {
            // The steps 7, 13 and 5 share no factor with the 9 kinds, so five neighbours along a
            // row, a column or a stack take five different places in the string. The first row
            // comes out as XX<>X.
            for (int c = 0; c < 5; ++c)
                text += kinds[(c * 7 + r * 13 + z * 5) % kinds.size()];
            text += QLatin1Char('\n');
        }
    }
    const Mesh mesh = Mesh::build(SolidModel::parse(text));
    // Turned all the way round: the same triangles, not knowing which lie behind cubes.
    const Mesh plain = mesh.quarterTurn().quarterTurn().quarterTurn().quarterTurn();
    const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& forward : axes) {
        const std::vector<char> hidden = mesh.hiddenAlong(forward);
        // Confirms that the turned mesh carries no marks at all; otherwise the comparison below
        // would set two culled drawings against each other.
        QVERIFY(plain.hiddenAlong(forward).empty());
        // Enough triangles must be marked in each direction for leaving them out to matter.
        const auto count = std::count(hidden.begin(), hidden.end(), 1);
        QVERIFY2(count > 20, qPrintable(QString::number(count)));
    }
    // One scale serves both meshes, since the images are compared pixel by pixel.
    const int scale = SheetMaker::scaleFor(mesh);
    const auto painted = [&](const Mesh& m, SheetMaker::View view) {
        QImage image(SheetMaker::ViewSize, SheetMaker::ViewSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        SheetMaker::drawingOf(m, view, scale).paint(image);
        return image;
    };
    // Leaving out the marked triangles may save work but must not alter a single pixel, in any of
    // these views.
    for (const SheetMaker::View view : SheetMaker::FirstAngle)
        QCOMPARE(painted(mesh, view), painted(plain, view));
}

QTEST_MAIN(TestSheetDrawing)
#include "tst_sheetdrawing.moc"
