/*
 * Passes generated solids through the STL and OBJ writers and back through the mesh reader, all in
 * memory, then checks what comes out. Good solids are judged by their drawn sheets, pixel by pixel
 * or by where the ink lies, and by the number of edges the mesh reports. Spoiled files are judged
 * by the text of the ModelError they raise. The data slots spoil one thing at a time in a small
 * solid or a short text, so that each message can be tied to its cause.
 */
#include "sheets/Mesh.h"
#include "sheets/MeshFile.h"
#include "sheets/ModelError.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"
#include "sheets/meshgen/MeshWriter.h"
#include "sheets/meshgen/Solids.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

using Soup = Solids::Soup;
using Format = MeshFile::Format;

// An L of three cubes, the second object of the sheets made here.
const char* kBlocks = "capa\nXX\nX.\n";

// Darker than middle grey counts as ink, so a pixel the pen only grazes is taken for paper.
bool isInk(QRgb p) {
    return qGray(p) < 128;
}

// The soup's coordinates as floats hold them, so that binary STL carries the very same numbers.
Soup asFloats(Soup soup) {
    // Rounding to float first makes the later conversion to binary STL lossless; otherwise the
    // text formats would carry digits that the binary one drops.
    for (auto& t : soup)
        for (Vec3& p : t)
            p = {double(float(p.x)), double(float(p.y)), double(float(p.z))};
    return soup;
}

// OBJ with each triangle's corners written just before it and named from the end: -3 -2 -1.
QByteArray relativeObj(const Soup& soup) {
    QByteArray text;
    for (const auto& t : soup) {
        // Nine significant digits are enough to bring any float back exactly.
        for (const Vec3& p : t)
            text += "v " + QByteArray::number(p.x, 'g', 9) + ' ' + QByteArray::number(p.y, 'g', 9) +
                    ' ' + QByteArray::number(p.z, 'g', 9) + '\n';
        // Relative indices count back from the latest vertex, so -1 is the corner just written and
        // the same line serves every triangle.
        text += "f -3 -2 -1\n";
    }
    return text;
}

// The file with the first coordinate of its first corner written otherwise.
QByteArray withFirstCoordinate(QByteArray ascii, const QByteArray& word) {
    // The 7 is the length of "vertex " with its space; the coordinate runs from there to the next
    // space.
    const qsizetype from = ascii.indexOf("vertex ") + 7;
    return ascii.replace(from, ascii.indexOf(' ', from) - from, word);
}

// A sheet is made from two objects, so the blocks are supplied as the second and only a panel of
// the strip is returned.
QImage viewOf(const Mesh& mesh, SheetMaker::View view) {
    const Mesh second = Mesh::build(SolidModel::parse(QString::fromLatin1(kBlocks)));
    const SheetMaker::Sheet sheet = SheetMaker::make(mesh, second);
    const auto& panels = SheetMaker::FirstAngle;
    // The panels lie side by side in FirstAngle order, so a view's place in that list times
    // ViewSize is its left edge. The view must be in the list: otherwise the square cut out lies
    // one past the last panel.
    const auto index = std::find(panels.begin(), panels.end(), view) - panels.begin();
    return sheet.strip.copy(int(index) * SheetMaker::ViewSize, 0, SheetMaker::ViewSize,
                            SheetMaker::ViewSize);
}

// Ink inside the view's frame, which is drawn lighter than ink.
QList<QPoint> inkIn(const QImage& view) {
    QList<QPoint> ink;
    // Leaves out the outermost pixel on each side.
    for (int y = 1; y < view.height() - 1; ++y)
        for (int x = 1; x < view.width() - 1; ++x) {
            if (isInk(view.pixel(x, y)))
                ink.append(QPoint(x, y));
        }
    return ink;
}

} // namespace

class TestMeshSheets : public QObject {
    Q_OBJECT

private slots:
    void everyFormatGivesTheSameSheet();
    void cylinderShowsACircleAndARectangle();
    void edgesAreCreasesOrSmooth_data();
    void edgesAreCreasesOrSmooth();
    void faultsAreNamed_data();
    void faultsAreNamed();
    void startTellsARefusalBeforeReading_data();
    void startTellsARefusalBeforeReading();
};

// The sheet from the binary STL is the reference, and the other formats must match it in every
// pixel, not just nearly.
void TestMeshSheets::everyFormatGivesTheSameSheet() {
    const Soup soup = asFloats(Solids::bracket(16));
    const Mesh second = Mesh::build(SolidModel::parse(QString::fromLatin1(kBlocks)));
    const SheetMaker::Sheet expected =
        SheetMaker::make(MeshFile::read(MeshWriter::binaryStl(soup), Format::Stl), second);
    const QList<QPair<QString, QPair<QByteArray, Format>>> others{
        {"ascii stl", {MeshWriter::asciiStl(soup), Format::Stl}},
        {"obj", {MeshWriter::obj(soup), Format::Obj}},
        {"obj, corners from the end", {relativeObj(soup), Format::Obj}},
    };
    for (const auto& [name, file] : others) {
        const SheetMaker::Sheet sheet =
            SheetMaker::make(MeshFile::read(file.first, file.second), second);
        QVERIFY2(sheet.strip == expected.strip, qPrintable(name));
        QVERIFY2(sheet.pictureA == expected.pictureA, qPrintable(name));
    }
}

// Upright: a circle from above, every piece of ink on it and none inside but its centre lines; a
// rectangle from the front, nothing drawn across its curved face but its axis.
void TestMeshSheets::cylinderShowsACircleAndARectangle() {
    const double r = 1, h = 3;
    const Mesh mesh =
        MeshFile::read(MeshWriter::binaryStl(Solids::cylinder(r, h, 48)), Format::Stl);
    const int scale = SheetMaker::scaleFor(mesh);
    // The height, 3, is the longest side and is drawn MaxSize units long, so a radius of 1 takes a
    // third of that, in pixels.
    const double radius = r / h * SolidModel::MaxSize * scale;

    const QList<QPoint> plan = inkIn(viewOf(mesh, SheetMaker::View::Top));
    QVERIFY(!plan.isEmpty());
    QRect round;
    // Starts from a null rectangle, which the union ignores, and grows to the box around all the
    // ink.
    for (const QPoint& p : plan)
        round |= QRect(p, QSize(1, 1));
    // The box's centre is measured from pixel edges, the points by pixel index, hence the half.
    // Ink from column 10 to 20 has its centre at 15.5 by edges and at 15 by index.
    const QPointF centre = QRectF(round).center() - QPointF(0.5, 0.5);
    QSet<int> angles;
    for (const QPoint& p : plan) {
        const QPointF d = QPointF(p) - centre;
        // The circle's own pixels inside these two narrow bands go unchecked along with the cross.
        if (std::abs(d.x()) < 1.5 || std::abs(d.y()) < 1.5)
            continue; // the centre lines' cross
        const double at = std::hypot(d.x(), d.y());
        // The line is two pixels wide: a pixel it half covers lies up to 1.7 from its middle.
        QVERIFY2(std::abs(at - radius) <= 2,
                 qPrintable(QStringLiteral("ink at %1, %2: %3 from the centre, not %4")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(at)
                                .arg(radius)));
        // Turns the angle into a fraction of a full turn from 0 to 1. For d = (10, 10), atan2
        // gives a quarter of pi, the fraction is 0.625, and times 36 that is 22.5, so sector 22.
        const double turn = (std::atan2(d.y(), d.x()) + std::numbers::pi) / (2 * std::numbers::pi);
        // A fraction of exactly 1 would give sector 36; the remainder folds it back to 0.
        angles.insert(int(std::floor(turn * 36)) % 36);
    }
    // Each sector spans 10 degrees, so a gap in the circle that empties one shows up here.
    QCOMPARE(angles.size(), 36); // round all the way

    // The rims' many short pieces, seen edge-on, join into one run on each line: four in all,
    // and their hidden halves lie under the seen ones.
    const Drawing lines = SheetMaker::drawingOf(mesh, SheetMaker::View::Front, scale);
    // The four are the two rims, seen as level lines, and the two sides of the outline.
    QCOMPARE(lines.visible().size(), std::size_t(4));
    QCOMPARE(lines.hidden().size(), std::size_t(0));
    QList<QPoint> elevation = inkIn(viewOf(mesh, SheetMaker::View::Front));
    QRect outline;
    for (const QPoint& p : elevation)
        outline |= QRect(p, QSize(1, 1));
    QCOMPARE(lines.centreLines().size(), std::size_t(1));
    const QLineF axis = lines.centreLines().front();
    // The axis is upright and longer than the solid is high, so it sticks out beyond the outline.
    QVERIFY(std::abs(axis.dx()) < 1e-9 && axis.length() > SolidModel::MaxSize * scale);
    // The axis ink has to go before the outline is measured again below, or its overhang would be
    // counted in the height.
    elevation.removeIf([&](const QPoint& p) { return std::abs(p.x() - axis.x1()) < 1.5; });
    outline = QRect();
    for (const QPoint& p : elevation)
        outline |= QRect(p, QSize(1, 1));
    // Expected are the diameter across and MaxSize units upwards, in pixels; the tolerance takes
    // up the thickness of the lines and rounding.
    QVERIFY(std::abs(outline.width() - 1 - 2 * radius) <= 2.5);
    QVERIFY(std::abs(outline.height() - 1 - SolidModel::MaxSize * scale) <= 2.5);
    // Three pixels in from each side clears the outline's own lines, so ink found in here would be
    // a stray edge on the curved face.
    const QRect inside = outline.adjusted(3, 3, -3, -3);
    for (const QPoint& p : elevation)
        QVERIFY2(
            !inside.contains(p),
            qPrintable(QStringLiteral("ink at %1, %2 inside the outline").arg(p.x()).arg(p.y())));
    // The middles of the top and bottom lie by the axis, where ink was just taken out, so a point
    // that close to it passes without ink.
    for (const QPoint& side : {QPoint(outline.left() + 1, outline.center().y()),
                               QPoint(outline.right() - 1, outline.center().y()),
                               QPoint(outline.center().x(), outline.top() + 1),
                               QPoint(outline.center().x(), outline.bottom() - 1)})
        QVERIFY(elevation.contains(side) || std::abs(side.x() - axis.x1()) < 1.5);
}

// A prism of n sides: its sides meet at 360/n degrees, a crease above 30; its ends always crease.
// Seen from the side, a smooth prism has one outline edge on each side.
void TestMeshSheets::edgesAreCreasesOrSmooth_data() {
    QTest::addColumn<int>("sides");
    QTest::newRow("square, 90 degrees") << 4;
    QTest::newRow("hexagon, 60 degrees") << 6;
    QTest::newRow("10 sides, 36 degrees") << 10;
    QTest::newRow("16 sides, 22.5 degrees") << 16;
    QTest::newRow("48 sides, 7.5 degrees") << 48;
}

// Counts edges rather than pixels: the creases first, then what one direction of view adds to
// them.
void TestMeshSheets::edgesAreCreasesOrSmooth() {
    QFETCH(int, sides);
    const Mesh mesh = MeshFile::read(MeshWriter::obj(Solids::cylinder(1, 2, sides)), Format::Obj);
    // Strictly above the limit: 10 sides meet at 36 degrees and crease, 16 sides meet at 22.5 and
    // are smooth.
    const bool creased = 360.0 / sides > Mesh::CreaseAngle;
    const auto rims = std::size_t(2 * sides);
    // Both ends give one crease per side, and a creased prism adds its upright edges: 12 + 6 = 18
    // for the hexagon, but only 32 for 16 sides.
    QCOMPARE(mesh.creases().size(), rims + (creased ? std::size_t(sides) : 0));
    // The view is across the prism's axis. The edges seen include the creases, so taking those
    // away leaves the outline edges of a smooth surface: two, one on each side, or none where the
    // uprights are creases already.
    const std::size_t outline = mesh.edgesSeenAlong({0, 1, 0}).size() - mesh.creases().size();
    QCOMPARE(outline, std::size_t(creased ? 0 : 2));
}

void TestMeshSheets::faultsAreNamed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format"); // a MeshFile::Format
    QTest::addColumn<QString>("says");
    const Soup cylinder = Solids::cylinder(1, 2, 12);
    const QByteArray binary = MeshWriter::binaryStl(cylinder);

    Soup open = cylinder;
    // Without its last triangle, the solid has edges with a face on one side only.
    open.pop_back();
    QTest::newRow("open") << MeshWriter::binaryStl(open) << int(Format::Stl) << "no está cerrada";
    Soup turned = cylinder;
    // Swapping two corners reverses the winding, so the triangle runs along its edges in the same
    // direction as its neighbours. The surface is still closed, which sets this apart from the row
    // above.
    std::swap(turned.back()[1], turned.back()[2]);
    QTest::newRow("one triangle turned inwards")
        << MeshWriter::binaryStl(turned) << int(Format::Stl) << "orientadas";
    const std::array<Vec3, 3> flat{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
    // The second face is the first with its winding reversed, so every edge is matched and the
    // surface counts as closed; only the missing volume is wrong.
    QTest::newRow("no volume, two faces back to back")
        << MeshWriter::asciiStl({flat, {flat[0], flat[2], flat[1]}}) << int(Format::Stl)
        << "degenerado";
    const std::array<Vec3, 3> point{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    QTest::newRow("every triangle a point")
        << MeshWriter::asciiStl({point, point}) << int(Format::Stl) << "degenerado";
    // The triangle count in the header no longer agrees with the number of bytes.
    QTest::newRow("binary cut short") << binary.chopped(7) << int(Format::Stl) << "cortado";
    // The 84 bytes are an 80-byte header and a 4-byte count. All bits set make the count
    // 4294967295, with no triangle after it.
    QByteArray huge(84, ' ');
    huge[80] = huge[81] = huge[82] = huge[83] = char(0xff);
    QTest::newRow("huge count in a tiny binary")
        << huge << int(Format::Stl) << "4294967295 triángulos";
    QTest::newRow("too short for binary")
        << QByteArray("abc") << int(Format::Stl) << "no es un STL";
    QTest::newRow("empty stl") << QByteArray() << int(Format::Stl) << "vacío";
    QTest::newRow("empty obj") << QByteArray("# nada\n") << int(Format::Obj) << "vacío";
    const QByteArray ascii = MeshWriter::asciiStl(cylinder);
    QTest::newRow("nan in ascii") << withFirstCoordinate(ascii, "nan") << int(Format::Stl)
                                  << "línea 4: «nan» no es un número finito";
    QTest::newRow("infinity in ascii")
        << withFirstCoordinate(ascii, "-inf") << int(Format::Stl) << "no es un número finito";
    QByteArray nanBinary = binary;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // Skips the 84 bytes of header and count, five records of 50 bytes and the 12 bytes of the
    // sixth normal, landing on that triangle's first coordinate. Messages count from 1, hence
    // triangle 6. The offset, 346, is not a multiple of 4, so the float is copied bytewise.
    std::memcpy(nanBinary.data() + 84 + 50 * 5 + 12, &notANumber, sizeof notANumber);
    QTest::newRow("nan in binary") << nanBinary << int(Format::Stl) << "triángulo 6";
    QTest::newRow("bad number") << withFirstCoordinate(ascii, "1,5") << int(Format::Stl)
                                << "«1,5» no es un número";
    QTest::newRow("obj index past the end") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n")
                                            << int(Format::Obj) << "vértice 9 y hay 3";
    QTest::newRow("obj index zero")
        << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n") << int(Format::Obj) << "línea 4";
    // With two vertices, -1 and -2 are good, and -3 points before the first.
    QTest::newRow("obj index before the first")
        << QByteArray("v 0 0 0\nv 1 0 0\nf -1 -2 -3\n") << int(Format::Obj) << "vértice -3 y hay 2";
    QTest::newRow("obj face of two")
        << QByteArray("v 0 0 0\nv 1 0 0\nf 1 2\n") << int(Format::Obj) << "al menos 3";

    // Limits met as the file is read, before memory is spent on what lies beyond them.
    QTest::newRow("a line past 64 KB")
        << "solid x\n" + QByteArray(70 * 1024, 'a') << int(Format::Stl) << "línea 2: la línea pasa";
    QTest::newRow("a vertex outside a facet")
        << QByteArray("solid x\nvertex 0 0 0\nvertex 1 0 0\n") << int(Format::Stl)
        << "línea 2: un vértice fuera de una cara";
    QTest::newRow("a facet's fourth vertex")
        << QByteArray("solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                      "vertex 0 1 0\nvertex 1 1 0\n")
        << int(Format::Stl) << "línea 7: la cara tiene más de 3 vértices";
    QByteArray manyCorners("v 0 0 0\nv 1 0 0\nv 0 1 0\nf");
    // Each round adds 3 corners that do exist, 6000 in all, so only their number can be refused.
    for (int i = 0; i < 2000; ++i)
        manyCorners += " 1 2 3";
    QTest::newRow("an obj face of 6000 corners")
        << manyCorners + "\n"
        << int(Format::Obj) << "línea 4: la cara tiene 6000 vértices";
    // Still a finite double, so it gets past the check for nan and infinity and meets the range
    // check instead.
    QTest::newRow("a coordinate of 1e308 in ascii")
        << withFirstCoordinate(ascii, "1e308") << int(Format::Stl) << "se sale del intervalo";
    QTest::newRow("a coordinate of -2e9 in obj")
        << QByteArray("v -2e9 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n") << int(Format::Obj)
        << "línea 1: la coordenada -2e+09 se sale";
    QByteArray farBinary = binary;
    const float far = 1e30f;
    // The first coordinate of the first triangle: past the 84 bytes at the start and the 12 of its
    // normal. 1e30 fits in a float, so it is refused for its size.
    std::memcpy(farBinary.data() + 84 + 12, &far, sizeof far);
    QTest::newRow("a coordinate of 1e30 in binary") << farBinary << int(Format::Stl) << "se sale";

    Soup twoPieces = cylinder;
    // Goes through the original while adding to the copy, since growing the list being walked
    // would invalidate the loop. Each piece is 2 wide and the shift is 5, which leaves a gap of 3
    // between two solids that are each closed.
    for (auto triangle : cylinder) {
        for (Vec3& corner : triangle)
            corner.x += 5;
        twoPieces.push_back(triangle);
    }
    QTest::newRow("two pieces apart")
        << MeshWriter::binaryStl(twoPieces) << int(Format::Stl) << "2 piezas separadas";
}

// A binary STL's header is checked against the file's size before the file is read.
void TestMeshSheets::startTellsARefusalBeforeReading_data() {
    QTest::addColumn<quint32>("count");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("says"); // empty: no refusal yet
    // Ten triangles of 50 bytes and the 84 at the start make 584, so header and size agree.
    QTest::newRow("as many as the size holds") << quint32(10) << qint64(84 + 500) << QString();
    // The size fits the count exactly, so the refusal can only come from the limit on triangles.
    QTest::newRow("too many, the size to match")
        << quint32(10'000'000) << qint64(84) + 50LL * 10'000'000 << "demasiado grande";
    // Ten triangles need 584 bytes, not 512 MB.
    QTest::newRow("a size that does not match")
        << quint32(10) << qint64(512) * 1024 * 1024 << "cortado o dañado";
}

// Only the first 84 bytes are ever built; the size is just a number passed along, so no huge file
// is needed.
void TestMeshSheets::startTellsARefusalBeforeReading() {
    QFETCH(quint32, count);
    QFETCH(qint64, size);
    QFETCH(QString, says);
    QByteArray start(80, 'x');
    start.append(reinterpret_cast<const char*>(&count), sizeof count);
    try {
        MeshFile::checkStart(start, size, Format::Stl);
        // Reached only when nothing was thrown, which is right just for the row that expects no
        // refusal; the handler below checks the opposite case.
        QVERIFY2(says.isEmpty(), "refused too late");
    } catch (const ModelError& error) {
        QVERIFY2(!says.isEmpty() && error.describe().contains(says), qPrintable(error.describe()));
    }
}

void TestMeshSheets::faultsAreNamed() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QFETCH(QString, says);
    try {
        MeshFile::read(bytes, Format(format));
        // Reached only when the spoiled file was accepted. Only a ModelError counts as naming the
        // fault; another type of exception is not caught here.
        QFAIL("the file was read");
    } catch (const ModelError& error) {
        QVERIFY2(error.describe().contains(says), qPrintable(error.describe()));
    }
}

QTEST_MAIN(TestMeshSheets)
#include "tst_meshsheets.moc"
