/*
 * Draws small cell models into sheets and measures the pixels, then holds the library's models,
 * its index and its catalogue to each other. Models written as text are parsed to a SolidModel,
 * drawn by SheetMaker into a strip of twelve 100-pixel squares, and cut up again by viewOf, so
 * that cubeSide and inkBounds can measure one square. Square numbers run from 1, six to a cross,
 * while the arrays behind them run from 0. The library tests read folders fixed at build time, and
 * one test opens a written sheet through the board's own form.
 */
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/Squares.h"
#include "platform/PictureBox.h"
#include "sheets/Mesh.h"
#include "sheets/MeshFile.h"
#include "sheets/SheetIndex.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include "BoardFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

bool isInk(QRgb p) {
    return qGray(p) < 160;
}

// Where a cube on top of a slab shows in a view, as signs (-1 or 1) relative to the centre.
// Elevations: the ink above the slab lies only over the cube. Plans: the lines inside the
// outline are the cube's own edges.
QPoint cubeSide(const QImage& view, bool plan, const QRect& outline) {
    // Offsets are taken from 49.5, the middle of columns 0 to 99, and summed without a mean
    // because the sign is what is returned. With the cube at the front right of a plan from above,
    // its inner edges lie at two thirds of the slab's width and depth, so both sums come out
    // positive.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 1; y < view.height() - 1; ++y)
        for (int x = 1; x < view.width() - 1; ++x) {
            // Pulling the outline in by 3 pixels drops the slab's own edges, and with them the
            // cube's two outer edges, which coincide with them. In an elevation the object is two
            // cells high, so the slab's top lies near row 50 and the limit of 46 stays clear of
            // its line.
            const bool counted = plan ? outline.adjusted(3, 3, -3, -3).contains(x, y) : y < 46;
            if (counted && qGray(view.pixel(x, y)) < 160) {
                sx += x - 49.5;
                sy += y - 49.5;
                ++n;
            }
        }
    // Without ink the answer is (0, 0), which matches no expected corner, as those are made of 1
    // and -1, so an empty view fails the test.
    if (n == 0)
        return {};
    return {sx > 0 ? 1 : -1, plan ? (sy > 0 ? 1 : -1) : -1};
}

// The bounds start null and grow by one-pixel rectangles, so they include the thickness of the
// outer lines; a view without ink gives a null rectangle. The square's outermost ring of pixels is
// left out.
QRect inkBounds(const QImage& view) {
    QRect bounds;
    for (int y = 1; y < view.height() - 1; ++y)
        for (int x = 1; x < view.width() - 1; ++x) {
            if (isInk(view.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

QImage viewOf(const QImage& strip, int i) {
    return strip.copy((i - 1) * 100, 0, 100, 100);
}

// A 3 x 3 slab with one cube on top at its front right corner.
const char* kCornerCube = "capa\nXXX\nXXX\nXXX\ncapa\n...\n...\n..X\n";

using Corners = QList<QPoint>; // expected sign of (dx, dy) per view, 1 to 12

} // namespace

class TestSheetMaker : public QObject {
    Q_OBJECT

private slots:
    void cornerCubeLandsInTheRightCornerOfEveryView_data();
    void cornerCubeLandsInTheRightCornerOfEveryView();
    void notchBehindIsDashedFromTheFrontAndSolidFromTheBack();
    void allViewsOfAnObjectShareOneScale();
    void sheetOpensInTheProgram();
    void everyLibraryModelMakesASheetWithoutTwins();
    void catalogueShowsEverySheetWithItsPictures();
    void indexFaults_data();
    void indexFaults();
    void everySquareGetsTheViewTheCorrectionNames();
};

// A corner is written as (right, down), so a cube at the front right gives (1, 1) from above but
// (1, -1) from below, where the front edge is at the top. The rear view mirrors left and right,
// hence its -1.
void TestSheetMaker::cornerCubeLandsInTheRightCornerOfEveryView_data() {
    QTest::addColumn<bool>("quarterTurn");
    QTest::addColumn<Corners>("corners");
    // First cross (first-angle): below, right, front, left, rear, above.
    const Corners first{{1, -1}, {-1, -1}, {1, -1}, {1, -1}, {-1, -1}, {1, 1}};
    // Second cross (third-angle): above, left, front, right, rear, below; same object.
    const Corners same{{1, 1}, {1, -1}, {1, -1}, {-1, -1}, {-1, -1}, {1, -1}};
    // The same object a quarter turn on: its cube now at the front left.
    const Corners turned{{-1, 1}, {1, -1}, {-1, -1}, {-1, -1}, {1, -1}, {-1, -1}};
    QTest::newRow("two models") << false << first + same;
    QTest::newRow("one model, turned") << true << first + turned;
}

void TestSheetMaker::cornerCubeLandsInTheRightCornerOfEveryView() {
    QFETCH(bool, quarterTurn);
    QFETCH(Corners, corners);
    const SolidModel model = SolidModel::parse(QString::fromLatin1(kCornerCube));
    const SolidModel second = quarterTurn ? model.quarterTurn() : model;
    const SheetMaker::Sheet sheet = SheetMaker::make(model, second);
    QCOMPARE(sheet.strip.size(), QSize(BoardModel::SheetWidth, BoardModel::SheetHeight));
    const QList<int> plans{1, 6, 7, 12}; // the views from above and below
    for (int i = 1; i <= 12; ++i) {
        const QImage view = viewOf(sheet.strip, i);
        const QPoint side = cubeSide(view, plans.contains(i), inkBounds(view));
        QVERIFY2(
            side == corners[i - 1],
            qPrintable(
                QStringLiteral("view %1: cube at (%2, %3)").arg(i).arg(side.x()).arg(side.y())));
    }
}

void TestSheetMaker::notchBehindIsDashedFromTheFrontAndSolidFromTheBack() {
    // 3 wide, 2 deep, 2 high; the middle of the back row is cut out at the bottom.
    const SolidModel model = SolidModel::parse(QStringLiteral("capa\nX.X\nXXX\ncapa\nXXX\nXXX\n"));
    // The pixel numbers below rest on a scale of 26: 3 cells make 78 pixels, columns 11 to 89, and
    // the notch's cell runs from 37 to 63. Sampling 40 to 59 therefore stays clear of its upright
    // edges. The height of 52 pixels puts its middle on row 50.
    const int scale = SheetMaker::scaleFor(model);
    QCOMPARE(scale, 26);
    const QImage front = SheetMaker::drawView(model, SheetMaker::View::Front, scale);
    const QImage rear = SheetMaker::drawView(model, SheetMaker::View::Rear, scale);
    // The notch's top edge: height 1 of 2, from x = 1 to 2, on the pixel row 50.
    int frontInk = 0, rearInk = 0, samples = 0;
    for (int x = 40; x < 60; ++x, ++samples) {
        frontInk += isInk(front.pixel(x, 50));
        rearInk += isInk(rear.pixel(x, 50)) && isInk(rear.pixel(x, 49));
    }
    QCOMPARE(rearInk, samples);                            // solid and thick from the back
    QVERIFY(frontInk > samples / 3 && frontInk < samples); // dashed from the front
    for (int x = 40; x < 60; ++x)
        QVERIFY(!isInk(front.pixel(x, 48))); // and thin: nothing on the row above
}

void TestSheetMaker::allViewsOfAnObjectShareOneScale() {
    const SolidModel block = SolidModel::parse(QStringLiteral("XXX\nXXX\n"));
    const int s = SheetMaker::scaleFor(block);
    const auto extent = [&](SheetMaker::View v) {
        // An outline two pixels thick adds 2 to the distance between its lines: at scale s the
        // front view's ink measures 3s + 2 across, and taking 2 off leaves the object's drawn
        // size.
        return inkBounds(SheetMaker::drawView(block, v, s)).size() - QSize(2, 2);
    };
    QCOMPARE(extent(SheetMaker::View::Front), QSize(3 * s, 1 * s));
    QCOMPARE(extent(SheetMaker::View::Top), QSize(3 * s, 2 * s));
    QCOMPARE(extent(SheetMaker::View::Right), QSize(2 * s, 1 * s));
    QCOMPARE(extent(SheetMaker::View::Bottom), QSize(3 * s, 2 * s));
    // Centred in the square.
    const QRect front = inkBounds(SheetMaker::drawView(block, SheetMaker::View::Front, s));
    QVERIFY(qAbs(front.center().x() - 49) <= 1 && qAbs(front.center().y() - 49) <= 1);
}

void TestSheetMaker::sheetOpensInTheProgram() {
    QTemporaryDir dir;
    const SolidModel model = SolidModel::parse(QString::fromLatin1(kCornerCube));
    const SheetMaker::Sheet sheet = SheetMaker::make(model, model.quarterTurn());
    SheetMaker::write(sheet, dir.path(), QStringLiteral("esquina"));
    BoardFixture board;
    // The file choice is set up before the click, because the click is what brings up the dialog.
    // The strip alone is chosen; for Figura1 to show pictureA further down, the program has to
    // find the object's picture itself.
    board.driver().expect(ModalDriver::chooseFile(dir.filePath("esquina.bmp")));
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
    QCOMPARE(board.form().model().TotalVistas, 12);
    for (int i = 1; i <= 12; ++i) {
        QCOMPARE(board.form().Vista(i)->Bitmap().convertToFormat(QImage::Format_RGB32),
                 viewOf(sheet.strip, i));
    }
    QCOMPARE(board.form().findChild<PictureBox*>("Figura1")->picture().convertToFormat(
                 QImage::Format_RGB32),
             sheet.pictureA);
}

namespace {

// A surface of the generator, first object of the sheet of its name, if there is one.
std::optional<Mesh> surfaceNamed(const QString& name) {
    // Only these two extensions pass the filter, which is why formatOf is dereferenced without a
    // test. entryList gives bare names, so the folder is put back to open the file; one that does
    // not open is passed over.
    const QDir surfaces(QStringLiteral(REVADIZ_MESH_MODELS));
    for (const QString& path : surfaces.entryList({name + ".stl", name + ".obj"}, QDir::Files)) {
        QFile file(surfaces.filePath(path));
        if (file.open(QIODevice::ReadOnly))
            return MeshFile::read(file.readAll(), *MeshFile::formatOf(path));
    }
    return std::nullopt;
}

} // namespace

void TestSheetMaker::everyLibraryModelMakesASheetWithoutTwins() {
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    const QStringList names = models.entryList({"*.txt"}, QDir::Files);
    QVERIFY2(names.size() >= 45, qPrintable(names.join(' ')));
    int surfaces = 0;
    for (const QString& name : names) {
        QFile file(models.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto objects = SolidModel::parseObjects(QString::fromUtf8(file.readAll()));
        const std::optional<Mesh> surface = surfaceNamed(name.chopped(4));
        surfaces += surface ? 1 : 0;
        // A text with one object gives its quarter turn as the second. Where there is a surface,
        // the surface comes first and the text's first object second, and this value goes unused.
        const SolidModel second = objects.size() > 1 ? objects[1] : objects[0].quarterTurn();
        QVERIFY2(surface || !objects[0].sameShapeAs(second), qPrintable(name));
        const auto twins = (surface ? SheetMaker::make(*surface, Mesh::build(objects[0]))
                                    : SheetMaker::make(objects[0], second))
                               .identicalViews;
        QVERIFY2(twins.isEmpty(), qPrintable(QStringLiteral("%1: views %2 and %3")
                                                 .arg(name)
                                                 .arg(twins.value(0).first)
                                                 .arg(twins.value(0).second)));
    }
    // surfaceNamed gives nothing for a file it cannot find or open, so without this count a lost
    // surface would pass as a text model.
    QCOMPARE(surfaces, 13);
    // Every sheet has a level, and every level has sheets.
    QSet<int> levels;
    for (const SheetIndex::Entry& entry : SheetIndex::read(models.path()))
        levels.insert(entry.level);
    QCOMPARE(levels.size(), SheetIndex::Levels);
}

void TestSheetMaker::everySquareGetsTheViewTheCorrectionNames() {
    // The correction's sentences name the view that goes on a square: the sheets must draw that
    // view there.
    const QMap<SheetMaker::View, Squares::View> same{
        {SheetMaker::View::Front, Squares::View::Front},
        {SheetMaker::View::Rear, Squares::View::Rear},
        {SheetMaker::View::Top, Squares::View::Above},
        {SheetMaker::View::Bottom, Squares::View::Below},
        {SheetMaker::View::Left, Squares::View::Left},
        {SheetMaker::View::Right, Squares::View::Right}};
    // Index k is square k + 1 in the first cross and k + 7 in the second: k = 0 compares squares 1
    // and 7, the views from below and from above.
    for (std::size_t k = 0; k < 6; ++k) {
        QCOMPARE(same.value(SheetMaker::FirstAngle[k]), Squares::viewOf(int(k) + 1));
        QCOMPARE(same.value(SheetMaker::ThirdAngle[k]), Squares::viewOf(int(k) + 7));
    }
}

// Under the heading of its level, each sheet's row with both its pictures whole.
void TestSheetMaker::catalogueShowsEverySheetWithItsPictures() {
    QFile file(QDir(QStringLiteral(REVADIZ_SHEET_LIBRARY)).filePath("catalogo.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    const auto entries = SheetIndex::read(QStringLiteral(REVADIZ_SHEET_MODELS));
    const QString picture =
        QStringLiteral("<td><img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"[^>]*></td>");
    // The bar splits the whole pattern: a match is either a heading, with its level in group 1, or
    // a row, with the name in group 2 and the pictures in 3 and 4. Matches come in the order of
    // the page, so level holds the heading above the row.
    const QRegularExpression item(
        QStringLiteral(
            "<h2>Nivel (\\d):[^<]*</h2>|<tr><td class=\"hoja\">([^<]+)</td><td>[^<]+</td>") +
        picture + picture);
    QMap<QString, int> shown;
    int level = 0;
    for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            QVERIFY(m.captured(1).toInt() > level);
            level = m.captured(1).toInt();
            continue;
        }
        shown.insert(m.captured(2), level);
        for (const int at : {3, 4}) {
            const QImage thumbnail =
                QImage::fromData(QByteArray::fromBase64(m.captured(at).toLatin1()), "PNG");
            QCOMPARE(thumbnail.size(), QSize(200, 97));
        }
    }
    // Names are keys, so a sheet shown twice counts once. Equal sizes plus every index entry found
    // at its level leave no room for a row the index lacks.
    QCOMPARE(shown.size(), qsizetype(entries.size()));
    for (const SheetIndex::Entry& entry : entries)
        QCOMPARE(shown.value(entry.name), entry.level);
}

void TestSheetMaker::indexFaults_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("says");
    QTest::newRow("no header") << "uno,1\n"
                               << "línea 1";
    QTest::newRow("level out of range")
        << QStringLiteral("hoja,nivel\nuno,%1\n").arg(SheetIndex::Levels + 1) << "línea 2";
    QTest::newRow("no level") << "hoja,nivel\nuno\n"
                              << "línea 2";
    QTest::newRow("a model without a level") << "hoja,nivel\n"
                                             << "falta el nivel de uno.txt";
    QTest::newRow("a level without a model") << "hoja,nivel\nuno,1\ndos,2\n"
                                             << "línea 3: no hay modelo dos.txt";
    QTest::newRow("a model named twice") << "hoja,nivel\nuno,1\nuno,2\n"
                                         << "línea 3";
}

void TestSheetMaker::indexFaults() {
    QFETCH(QString, index);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QFile model(dir.filePath("uno.txt"));
    QVERIFY(model.open(QIODevice::WriteOnly) && model.write("XX\n") == 3);
    QFile file(dir.filePath(SheetIndex::fileName()));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(index.toUtf8()) == index.toUtf8().size());
    file.close();
    try {
        SheetIndex::read(dir.path());
        QFAIL("the index was accepted");
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(says), qPrintable(message));
    }
}

QTEST_MAIN(TestSheetMaker)
#include "tst_sheetmaker.moc"
