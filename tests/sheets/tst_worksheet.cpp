/*
 * Checks the worksheet of two objects by painting its pages into images and reading the pixels
 * back, by searching its PDF, and by saving it where saving must fail. initTestCase() builds one
 * sheet, its measures and both painted pages, which the tests then share. The places to look at
 * come from Worksheet's own rectangles, the arrangement of the squares from BoardModel, and the
 * expected contents from the sheet's strip and pictures.
 */
#include "FileSizeLimit.h"
#include "WriteFailures.h"

#include "platform/AppError.h"
#include "sheets/Mesh.h"
#include "sheets/SolidModel.h"
#include "sheets/Worksheet.h"

#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

namespace {

// A slab with a cube on its front right corner, and an L: twelve views that differ.
const QString kTwoObjects = QStringLiteral("capa\nXXX\nXXX\nXXX\ncapa\n...\n...\n..X\n"
                                           "segundo objeto\nXX.\nXXX\n");

// Greys below 100 count as ink, isGrid() takes those from 100 to 244, and anything lighter is
// paper.
bool isInk(QRgb p) {
    return qGray(p) < 100;
}

const QRect kPage(QPoint(), Worksheet::PageSize);
constexpr int kMargin = 10 * Worksheet::UnitsPerMm;

SheetMaker::Sheet makeSheet() {
    const std::vector<SolidModel> models = SolidModel::parseObjects(kTwoObjects);
    return SheetMaker::make(models[0], models[1]);
}

// Parses the same text as makeSheet(), so that the measures belong to the objects on the sheet.
// Index 0 is the first object and index 1 the second, which lets a test pick one with panel > 6.
std::array<Worksheet::Measures, 2> makeMeasures() {
    const std::vector<SolidModel> models = SolidModel::parseObjects(kTwoObjects);
    return {Worksheet::measuresOf(Mesh::build(models[0]), true),
            Worksheet::measuresOf(Mesh::build(models[1]), false)};
}

bool isGrid(QRgb p) {
    return !isInk(p) && qGray(p) < 245;
}

// One page painted at one pixel per tenth of a millimetre.
QImage render(const Worksheet& worksheet, Worksheet::Page page) {
    QImage image(Worksheet::PageSize, QImage::Format_RGB32);
    // Red has a grey value of 87, which isInk() takes for ink: a part of the page that paint()
    // leaves untouched fails the tests for blank margins.
    image.fill(Qt::red);
    QPainter painter(&image);
    worksheet.paint(painter, page);
    return image;
}

// QRect's bottom() and right() are the last row and column inside it, hence the <= in both loops.
int inkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += isInk(image.pixel(x, y)) ? 1 : 0;
    return ink;
}

// Whether the picture's every pixel fills its cell of the page, Scale units a side.
bool showsPixelByPixel(const QImage& page, const QRect& place, const QImage& picture) {
    const int s = Worksheet::Scale;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = picture.pixel(x, y);
            // Two opposite corners stand for the whole cell: picture pixel (2, 1) is looked up at
            // (2s, s) and at (3s - 1, 2s - 1) from the corner of the place.
            for (const QPoint corner : {QPoint(0, 0), QPoint(s - 1, s - 1)}) {
                const QPoint at = place.topLeft() + QPoint(x * s, y * s) + corner;
                if (page.pixel(at) != expected)
                    return false;
            }
        }
    return true;
}

// A picture of the folder that two calls can be compared by: each path below it with its bytes. A
// folder cannot be opened for reading and gets a fixed mark instead. Hidden entries are listed
// too, so a temporary file left behind under a dotted name is noticed.
QMap<QString, QByteArray> contentsUnder(const QString& path) {
    QMap<QString, QByteArray> result;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        result.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "<dir>");
    }
    return result;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void crossesOfLargeSquaresApart();
    void squares_data();
    void squares();
    void gridOfTheObjectsUnit_data();
    void gridOfTheObjectsUnit();
    void picturesOnBothPages();
    void headings();
    void pdfHasTwoA4Pages();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();

private:
    // Optional because it can only be built in initTestCase(), once the sheet and the measures
    // exist; the tests use it without asking whether it is there.
    std::optional<Worksheet> worksheet_;
    std::array<Worksheet::Measures, 2> measures_;
    SheetMaker::Sheet sheet_;
    QImage pupil_;
    QImage answers_;
};

void TestWorksheet::initTestCase() {
    sheet_ = makeSheet();
    measures_ = makeMeasures();
    worksheet_.emplace(sheet_, QStringLiteral("Escalón"), measures_);
    pupil_ = render(*worksheet_, Worksheet::Page::Pupil);
    answers_ = render(*worksheet_, Worksheet::Page::Answers);
}

// Squares of 40 mm at least, each cross shaped as on the board, the two well apart with their
// names above them; the pictures and the sizes in the crosses' free corners.
void TestWorksheet::crossesOfLargeSquaresApart() {
    const QRect printable = kPage.marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    const int side = BoardModel::ViewSize * Worksheet::Scale;
    QVERIFY2(side >= 40 * Worksheet::UnitsPerMm, "squares of 40 mm or more");
    std::array<QRect, 2> crosses;
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const QRect square = Worksheet::square(k);
        QCOMPARE(square.size(), QSize(side, side));
        QVERIFY(printable.contains(square));
        // Grows the bounding rectangle of the cross the square belongs to, panels 1 to 6 in index
        // 0 and 7 to 12 in index 1. A default QRect is null and adds nothing to the union.
        crosses[std::size_t(k > 6)] |= square;
        // Within its cross, each square sits where the board has its panel, at scale.
        const int first = k > 6 ? 7 : 1;
        const BoardPoint panel = BoardModel::posPaneles(k), start = BoardModel::posPaneles(first);
        // The panel's place in whole steps of the board's pitch from the first panel of its cross:
        // two steps right and one down give cell (2, 1). A step left or up is negative, hence the
        // abs() below.
        const QPoint cell = QPoint(panel.x - start.x, panel.y - start.y) / BoardModel::Pitch;
        const QPoint offset = square.topLeft() - Worksheet::square(first).topLeft();
        // Each step may add a gap of up to 5 picture pixels between squares. In the same column or
        // row the allowance is 0, so those squares must line up exactly.
        QVERIFY(std::abs(offset.x() - cell.x() * side) <=
                5 * std::abs(cell.x()) * Worksheet::Scale);
        QVERIFY(std::abs(offset.y() - cell.y() * side) <=
                5 * std::abs(cell.y()) * Worksheet::Scale);
        for (const bool a : {true, false}) {
            QVERIFY(!Worksheet::picture(a).intersects(square));
            QVERIFY(!Worksheet::sizes(a).intersects(square));
            QVERIFY(!Worksheet::crossName(a).intersects(square));
        }
    }
    QVERIFY(crosses[1].top() - crosses[0].bottom() >= 7 * Worksheet::UnitsPerMm);
    for (const bool a : {true, false}) {
        const QImage& picture = a ? sheet_.pictureA : sheet_.pictureB;
        QCOMPARE(Worksheet::picture(a).size(), picture.size() * Worksheet::Scale);
        const QRect cross = crosses[a ? 0 : 1];
        QVERIFY(printable.contains(Worksheet::picture(a)));
        // Reaching into the cross's bounding rectangle while touching none of its squares, as
        // checked above, puts the picture in a free corner.
        QVERIFY(Worksheet::picture(a).intersects(cross));
        QVERIFY2(cross.contains(Worksheet::sizes(a)),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 in %5 %6 %7 %8")
                                .arg(Worksheet::sizes(a).left())
                                .arg(Worksheet::sizes(a).top())
                                .arg(Worksheet::sizes(a).right())
                                .arg(Worksheet::sizes(a).bottom())
                                .arg(cross.left())
                                .arg(cross.top())
                                .arg(cross.right())
                                .arg(cross.bottom())));
        QVERIFY(Worksheet::crossName(a).bottom() < cross.top());
        QVERIFY(inkIn(pupil_, Worksheet::crossName(a)) > 0);
        QVERIFY(inkIn(pupil_, Worksheet::sizes(a)) > 0);
    }
}

void TestWorksheet::squares_data() {
    QTest::addColumn<int>("panel");
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QTest::addRow("panel %d", k) << k;
}

void TestWorksheet::squares() {
    QFETCH(int, panel);
    const QRect square = Worksheet::square(panel);
    // A frame just outside each side of the square, on both pages.
    for (const QImage* page : {&pupil_, &answers_}) {
        // The points lie two units beyond the middle of each side; right() and bottom() are still
        // inside the square.
        for (const QPoint outside : {QPoint(square.center().x(), square.top() - 2),
                                     QPoint(square.center().x(), square.bottom() + 2),
                                     QPoint(square.left() - 2, square.center().y()),
                                     QPoint(square.right() + 2, square.center().y())})
            QVERIFY2(isInk(page->pixel(outside)), qPrintable(QString::number(outside.x())));
    }
    // No ink for the pupil, only the light grid; the panel's view, pixel by pixel, in the
    // answers.
    QCOMPARE(inkIn(pupil_, square.adjusted(4, 4, -4, -4)), 0);
    // The strip holds the views side by side in panel order, so panel 3 starts at twice ViewSize.
    const QImage view = sheet_.strip.copy((panel - 1) * BoardModel::ViewSize, 0,
                                          BoardModel::ViewSize, BoardModel::ViewSize);
    QVERIFY(showsPixelByPixel(answers_, square, view));
    QVERIFY(inkIn(answers_, square) > 0);
}

void TestWorksheet::gridOfTheObjectsUnit_data() {
    QTest::addColumn<int>("panel");
    for (const int k : {1, 3, 6, 7, 9, 12})
        QTest::addRow("panel %d", k) << k;
}

// Light lines one unit of the object apart, through the square where the view puts whole units:
// the object's outline in the answers lies on them.
void TestWorksheet::gridOfTheObjectsUnit() {
    QFETCH(int, panel);
    const QRect square = Worksheet::square(panel);
    const Worksheet::Measures& m = measures_[std::size_t(panel > 6)];
    // Both objects list their origins in the same order of six views: panel 9 takes index 2 of the
    // second object, as panel 3 does of the first.
    const QPointF origin = m.origins[std::size_t((panel - 1) % 6)];
    const int y = square.top() + 7;
    std::vector<int> lines;
    // Starts and stops 5 units inside the square to keep the frame out of the scan, along a single
    // row near the top.
    for (int x = square.left() + 5; x < square.right() - 5; ++x) {
        // Only the left edge of a line is noted, where a grid pixel follows one that is not, so a
        // line several pixels wide counts once.
        if (isGrid(pupil_.pixel(x, y)) && !isGrid(pupil_.pixel(x - 1, y)))
            lines.push_back(x);
    }
    QVERIFY(lines.size() >= 2);
    // Neighbouring lines are one unit of the object apart, m.scale picture pixels of Scale page
    // units each; one unit of rounding is allowed.
    for (std::size_t i = 1; i < lines.size(); ++i)
        QVERIFY(std::abs(lines[i] - lines[i - 1] - m.scale * Worksheet::Scale) <= 1);
    // How far the first line lies from a whole number of units after the view's origin. The
    // remainder may fall just short of a full period or be negative, so the check takes the
    // shorter way round: with a period of 40, a remainder of 39 is 1 away.
    const double offset = std::fmod(lines.front() - square.left() - origin.x() * Worksheet::Scale,
                                    double(m.scale * Worksheet::Scale));
    QVERIFY2(std::min(std::abs(offset), m.scale * Worksheet::Scale - std::abs(offset)) <= 2,
             qPrintable(QString::number(offset)));
    QCOMPARE(inkIn(answers_, square.adjusted(4, 4, -4, -4)) > 0, true);
}

void TestWorksheet::picturesOnBothPages() {
    for (const QImage* page : {&pupil_, &answers_}) {
        QVERIFY(showsPixelByPixel(*page, Worksheet::picture(true), sheet_.pictureA));
        QVERIFY(showsPixelByPixel(*page, Worksheet::picture(false), sheet_.pictureB));
    }
}

void TestWorksheet::headings() {
    // The title goes above the crosses, inside the margins; a sheet without one leaves it blank.
    const QRect above(kMargin, 0, kPage.width() - 2 * kMargin, Worksheet::crossName(true).top());
    // The same page without a title gives the ink to beat, so that other print above the crosses
    // does not pass for a title.
    const Worksheet untitled(sheet_, QString());
    const QImage bare = render(untitled, Worksheet::Page::Answers);
    QVERIFY(inkIn(answers_, above) > inkIn(bare, above));
    // Moving the bottom edge up by the page height less the margin leaves the top strip, kMargin
    // high. The three strips in the loop below are cut the same way.
    QCOMPARE(inkIn(answers_, kPage.adjusted(0, 0, 0, kMargin - kPage.height())), 0);
    // The pupil's page has lines to write the name on and what to do; the answers' page not.
    QVERIFY(inkIn(pupil_, above) != inkIn(answers_, above));
    // Everything stays within the margins, on white paper.
    for (const QImage* page : {&pupil_, &answers_}) {
        QCOMPARE(page->pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(inkIn(*page, kPage.adjusted(0, 0, kMargin - kPage.width(), 0)), 0);
        QCOMPARE(inkIn(*page, kPage.adjusted(kPage.width() - kMargin, 0, 0, 0)), 0);
        QCOMPARE(inkIn(*page, kPage.adjusted(0, kPage.height() - kMargin, 0, 0)), 0);
    }
}

void TestWorksheet::pdfHasTwoA4Pages() {
    const QByteArray pdf = worksheet_->pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    // Lossless pictures: JPEG would blur the lines of the views.
    QVERIFY(!pdf.contains("/DCTDecode"));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    const QString text = QString::fromLatin1(pdf);
    // The lookahead leaves out /Pages, the node that holds the list of pages.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 2);
    const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    int boxes = 0;
    for (const QRegularExpressionMatch& match : box.globalMatch(text)) {
        // A4 is 595.28 by 841.89 points.
        QVERIFY(qAbs(match.captured(1).toDouble() - 595.28) < 1);
        QVERIFY(qAbs(match.captured(2).toDouble() - 841.89) < 1);
        ++boxes;
    }
    // Without this count the loop would pass when the expression matches nothing at all.
    QVERIFY(boxes >= 2);
}

void TestWorksheet::failedWriteLeavesNoFile_data() {
    // The shared rows come first and bring the columns with them; the row below fills target,
    // sizeLimit, readOnlyFolder and reason in that order.
    WriteFailures::addRows(QStringLiteral("hoja.pdf"), QStringLiteral("carpeta"),
                           QStringLiteral("carpeta"), QStringLiteral("archivo"));
    QTest::newRow("missing folder")
        << QStringLiteral("falta/hoja.pdf") << 0 << false << QStringLiteral("la carpeta no existe");
}

void TestWorksheet::failedWriteLeavesNoFile() {
    QFETCH(QString, target);
    QFETCH(int, sizeLimit);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("root writes into a read-only folder all the same");
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
    QFile plain(dir.filePath(QStringLiteral("archivo")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = dir.filePath(target);
    // The owner may still list and enter the folder, but not create a file in it.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner));
    // Taken after the folder and the plain file are in place, so that any difference later comes
    // from write().
    const QMap<QString, QByteArray> before = contentsUnder(dir.path());
    QString message;
    try {
        // Lives only inside the try block, so the limit object is gone, whether write() throws or
        // not, before the results are compared.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(rlim_t(sizeLimit));
        worksheet_->write(path);
    } catch (const AppError& error) {
        // When write() does not throw, the message stays empty and the comparison below fails.
        message = error.message();
    }
    // Given back before the comparisons, because a failing QCOMPARE leaves the function at once
    // and the temporary folder could then not be emptied.
    if (readOnlyFolder)
        QFile::setPermissions(QFileInfo(path).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(message,
             QStringLiteral("No se puede guardar el archivo \"%1\": %2.").arg(path, reason));
    QCOMPARE(contentsUnder(dir.path()), before);
}

// Painting text needs a GUI application, which this macro creates. The moc output is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
