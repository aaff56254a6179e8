/*
 * Tests how round surfaces are recognised in a bare triangle mesh, and how centre lines are then
 * placed in the flat views. The mesh generator builds each solid as a triangle soup, and meshOf
 * writes it to binary STL and reads it back, so both tests start from what a model file would
 * give. One test checks the features and the axes they share, the other the centre lines in
 * SheetMaker's drawings of an upright cylinder.
 */
#include "sheets/CentreLines.h"
#include "sheets/MeshFile.h"
#include "sheets/RoundFeatures.h"
#include "sheets/SheetMaker.h"
#include "sheets/meshgen/MeshWriter.h"
#include "sheets/meshgen/Solids.h"
#include "sheets/meshgen/SoupBuilder.h"
#include "sheets/meshgen/TurnedPart.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

using Soup = Solids::Soup;
using S = TurnedPart::Section;
// Lets a Soup be held in a QVariant, the form in which addColumn and QFETCH carry a row's value.
Q_DECLARE_METATYPE(Soup)

namespace {

// The four distances all differ, which is what puts the bore of the plate row off the plate's
// centre.
S block(double z, double bore = 0) {
    S s;
    s.z = z;
    s.left = 3;
    s.right = 4;
    s.front = 2.5;
    s.back = 3.5;
    s.bore = bore;
    return s;
}

// A radius of 0 closes the part to a point, as round(5, 0) does for the tip of the cone.
S round(double z, double radius, double bore = 0) {
    S s;
    s.z = z;
    s.radius = radius;
    s.bore = bore;
    return s;
}

// An upright bar shaped as a slot: two half circles of the given facets each, joined by flat
// sides, 6 long, 2 wide and 1 high.
Soup slotBar(int facets) {
    SoupBuilder::Ring low, high;
    for (const double end : {2.0, -2.0})
        for (int k = 0; k <= facets; ++k) {
            // Runs from -90 to 90 degrees round the end at x = 2, then from 90 to 270 round the
            // end at x = -2. Both limits are included, so the last point of one half, (2, 1), and
            // the first of the next, (-2, 1), span a flat side.
            const double a =
                std::numbers::pi * (double(k) / facets - 0.5) + (end < 0 ? std::numbers::pi : 0);
            low.push_back({end + std::cos(a), std::sin(a), 0});
            high.push_back({end + std::cos(a), std::sin(a), 1});
        }
    SoupBuilder b;
    b.band(low, high, {0, 0, 0}, {0, 0, 1}, false);
    b.convexFace(low, {0, 0, -1});
    b.convexFace(high, {0, 0, 1});
    return b.soup;
}

// STL keeps loose triangles and nothing of the sections or rings they came from, so the finder
// can't lean on how a solid was made.
Mesh meshOf(const Soup& soup) {
    return MeshFile::read(MeshWriter::binaryStl(soup), MeshFile::Format::Stl);
}

} // namespace

// Qt Test calls the _data slot first and then the slot of the same name once per row, so the two
// names must stay in step.
class TestRoundFeatures : public QObject {
    Q_OBJECT

private slots:
    void featuresOfTheSurface_data();
    void featuresOfTheSurface();
    void centreLinesInEachView_data();
    void centreLinesInEachView();
};

void TestRoundFeatures::featuresOfTheSurface_data() {
    QTest::addColumn<Soup>("soup");
    QTest::addColumn<int>("count"); // features found
    QTest::addColumn<int>("axes");  // once those on one axis are one
    // 0, 1 and 2 stand for x, y and z.
    QTest::addColumn<int>("axis");  // of the first
    QTest::addColumn<bool>("hole");
    QTest::addColumn<bool>("cone");
    QTest::addColumn<int>("sides");
    QTest::newRow("a cylinder of 48 facets")
        << Solids::cylinder(1, 3, 48) << 1 << 1 << 2 << false << false << 48;
    QTest::newRow("a cylinder of 8 facets, as OpenSCAD exports a small one")
        << Solids::cylinder(1, 3, 8) << 1 << 1 << 2 << false << false << 8;
    QTest::newRow("a hexagonal bar: a prism, not round")
        << Solids::cylinder(1, 3, 6) << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("a block: nothing round")
        << TurnedPart::build({block(0), block(2)}, 48) << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("a plate with a hole off its centre")
        << TurnedPart::build({block(0, 1), block(2, 1)}, 32) << 1 << 1 << 2 << true << false << 32;
    // Two sections at the same height make a step: at z = 1 the block ends and the cone's base of
    // radius 2 begins.
    QTest::newRow("a cone on a block")
        << TurnedPart::build({block(0), block(1), round(1, 2), round(5, 0)}, 48) << 1 << 1 << 2
        << false << true << 48;
    QTest::newRow("a tube laid along x: a boss and a hole on one axis")
        << TurnedPart::build({round(0, 2, 1), round(6, 2, 1)}, 48, 0) << 2 << 1 << 0 << false
        << false << 48;
    // The sides are those of the full circle the facets belong to: 24 facets on a half circle
    // count as 48.
    QTest::newRow("a slot-shaped bar: its two round ends")
        << slotBar(24) << 2 << 2 << 2 << false << false << 48;
    QTest::newRow("a slot-shaped bar of few facets")
        << slotBar(5) << 2 << 2 << 2 << false << false << 10;
    QTest::newRow("a stepped pin along y")
        << TurnedPart::build({round(0, 2), round(2, 2), round(2, 1), round(6, 1)}, 40, 1) << 2 << 1
        << 1 << false << false << 40;
}

// What the mesh's faces make, found from them alone: how many, along which axis, which way they
// face and how many facets they have.
void TestRoundFeatures::featuresOfTheSurface() {
    QFETCH(Soup, soup);
    QFETCH(int, count);
    QFETCH(int, axes);
    QFETCH(int, axis);
    QFETCH(bool, hole);
    QFETCH(bool, cone);
    QFETCH(int, sides);
    const auto features = RoundFeatures::find(meshOf(soup));
    QCOMPARE(int(features.size()), count);
    // Checked before the early return, so a part without features must also give no axes.
    QCOMPARE(int(RoundFeatures::axes(features).size()), axes);
    if (count == 0)
        return;
    // Only the first feature is compared, so rows with two rely on the order of find: the tube
    // expects its boss ahead of its hole.
    const auto& first = features.front();
    QCOMPARE(first.axis, axis);
    QCOMPARE(first.hole, hole);
    QCOMPARE(first.cone, cone);
    QCOMPARE(first.sides, sides);
    QVERIFY(first.to > first.from);
}

void TestRoundFeatures::centreLinesInEachView_data() {
    QTest::addColumn<int>("view"); // a SheetMaker::View
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("upright"); // the one line along the view's upright
    // An upright cylinder: a cross from above and below, its axis upright from every side.
    QTest::newRow("from above") << int(SheetMaker::View::Top) << 2 << false;
    QTest::newRow("from below") << int(SheetMaker::View::Bottom) << 2 << false;
    QTest::newRow("from the front") << int(SheetMaker::View::Front) << 1 << true;
    QTest::newRow("from the left") << int(SheetMaker::View::Left) << 1 << true;
    QTest::newRow("from the right") << int(SheetMaker::View::Right) << 1 << true;
    QTest::newRow("from behind") << int(SheetMaker::View::Rear) << 1 << true;
}

// The cross reaches past the circle and the axis past the ends, by CentreLines::Reach pixels.
void TestRoundFeatures::centreLinesInEachView() {
    QFETCH(int, view);
    QFETCH(int, lines);
    QFETCH(bool, upright);
    const Mesh mesh = meshOf(Solids::cylinder(1, 3, 48));
    const int scale = SheetMaker::scaleFor(mesh);
    const Drawing drawing = SheetMaker::drawingOf(mesh, SheetMaker::View(view), scale);
    const auto& centre = drawing.centreLines();
    QCOMPARE(int(centre.size()), lines);
    // Model units become pixels here, because the drawing's lines are measured in pixels.
    const double radius = mesh.size().x / 2 * scale, height = mesh.size().z * scale;
    for (const QLineF& line : centre) {
        // Two lines mean the cylinder is seen end on and each spans the circle's diameter; a
        // single line runs along the axis and spans the height. Reach is added once at each end,
        // hence twice in the check.
        const double expected = lines == 2 ? 2 * radius : height;
        QVERIFY2(std::abs(line.length() - expected - 2 * CentreLines::Reach) < 0.5,
                 qPrintable(QString::number(line.length())));
        if (upright)
            QVERIFY(std::abs(line.dx()) < 1e-9);
    }
    // The strokes of the cross must share the circle's middle, so their midpoints have the same x.
    if (lines == 2)
        QVERIFY(std::abs(centre[0].center().x() - centre[1].center().x()) < 1e-9);
}

QTEST_MAIN(TestRoundFeatures)
#include "tst_roundfeatures.moc"
