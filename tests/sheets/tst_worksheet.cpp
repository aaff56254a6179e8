/*
 * Paints a worksheet's two pages into images and exports it as PDF, checking layout, content and
 * failed saves. initTestCase makes a sheet from two small objects and renders both pages once; the
 * later tests share those members and leave them unchanged. Positions come from Worksheet's own
 * functions: one test ties them to the board's panels, and the pixel tests look for the sheet's
 * pictures there. The last test saves into temporary folders and compares their contents before
 * and after.
 */
#include "FileSizeLimit.h"

#include "platform/AppError.h"
#include "sheets/SolidModel.h"
#include "sheets/Worksheet.h"

#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <unistd.h>

namespace {

// A slab with a cube on its front right corner, and an L: twelve views that differ.
const QString kTwoObjects = QStringLiteral("capa\nXXX\nXXX\nXXX\ncapa\n...\n...\n..X\n"
                                           "segundo objeto\nXX.\nXXX\n");

const QRect kPage(QPoint(), Worksheet::PageSize);
constexpr int kMargin = 10 * Worksheet::UnitsPerMm;

SheetMaker::Sheet makeSheet() {
    const std::vector<SolidModel> models = SolidModel::parseObjects(kTwoObjects);
    return SheetMaker::make(models[0], models[1]);
}

// One page painted at one pixel per tenth of a millimetre.
QImage render(const Worksheet& worksheet, Worksheet::Page page) {
    QImage image(Worksheet::PageSize, QImage::Format_RGB32);
    // Red marks what paint leaves alone. qGray makes it 255 * 11 / 32 = 87, which isInk counts as
    // ink, so unpainted paper also fails the checks for empty margins.
    image.fill(Qt::red);
    QPainter painter(&image);
    worksheet.paint(painter, page);
    return image;
}

bool isInk(QRgb p) {
    return qGray(p) < 100;
}

int inkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    // bottom() and right() are the last row and column inside a QRect, hence <=. The area must lie
    // within the image.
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
            // Two opposite corners stand for the whole cell. Were s 3, picture column 2 would
            // cover page columns 6 to 8, and 6 and 8 would be read; a shift of one pixel gives a
            // neighbour's colour at one of them wherever the two differ.
            for (const QPoint corner : {QPoint(0, 0), QPoint(s - 1, s - 1)}) {
                const QPoint at = place.topLeft() + QPoint(x * s, y * s) + corner;
                if (page.pixel(at) != expected)
                    return false;
            }
        }
    return true;
}

QMap<QString, QByteArray> contentsUnder(const QString& path) {
    QMap<QString, QByteArray> result;
    // Hidden entries are listed too, so a leftover temporary file with a dotted name would be
    // noticed.
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A folder cannot be opened as a file, so a marker takes the place of its bytes and even
        // an empty folder has an entry.
        result.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "<dir>");
    }
    return result;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutFollowsTheBoard();
    void squares_data();
    void squares();
    void picturesOnBothPages();
    void headings();
    void pdfHasTwoA4Pages();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();

private:
    // Empty until initTestCase fills it; the tests dereference it directly.
    std::optional<Worksheet> worksheet_;
    SheetMaker::Sheet sheet_;
    QImage pupil_;
    QImage answers_;
};

void TestWorksheet::initTestCase() {
    // The order matters: the worksheet is built from the sheet, and the images from the worksheet.
    sheet_ = makeSheet();
    worksheet_.emplace(sheet_, QStringLiteral("Escalón"));
    pupil_ = render(*worksheet_, Worksheet::Page::Pupil);
    answers_ = render(*worksheet_, Worksheet::Page::Answers);
}

void TestWorksheet::layoutFollowsTheBoard() {
    const QRect printable = kPage.marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    const int side = BoardModel::ViewSize * Worksheet::Scale;
    QVERIFY2(side >= 25 * Worksheet::UnitsPerMm && side <= 30 * Worksheet::UnitsPerMm,
             "squares between 25 and 30 mm");
    // Panels are numbered from 1. Subtracting panel 1 on both sides cancels the origins of board
    // and page and leaves offsets: a panel 10 board units further right must be 10 * Scale further
    // right on the page.
    const BoardPoint first = BoardModel::posPaneles(1);
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const QRect square = Worksheet::square(k);
        QCOMPARE(square.size(), QSize(side, side));
        QVERIFY(printable.contains(square));
        // Each square sits where the board has its panel, relative to panel 1, at scale.
        const BoardPoint panel = BoardModel::posPaneles(k);
        QCOMPARE(square.topLeft() - Worksheet::square(1).topLeft(),
                 QPoint(panel.x - first.x, panel.y - first.y) * Worksheet::Scale);
        for (const bool a : {true, false})
            QVERIFY(!Worksheet::picture(a).intersects(square));
    }
    for (const bool a : {true, false}) {
        const QImage& picture = a ? sheet_.pictureA : sheet_.pictureB;
        QCOMPARE(Worksheet::picture(a).size(), picture.size() * Worksheet::Scale);
        QVERIFY(printable.contains(Worksheet::picture(a)));
    }
}

void TestWorksheet::squares_data() {
    QTest::addColumn<int>("panel");
    // One row per panel, so a failure names its panel and the others still run.
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QTest::addRow("panel %d", k) << k;
}

void TestWorksheet::squares() {
    QFETCH(int, panel);
    const QRect square = Worksheet::square(panel);
    // A frame just outside each side of the square, on both pages.
    for (const QImage* page : {&pupil_, &answers_}) {
        // The edges of a QRect lie inside it, so 2 beyond an edge is the second pixel outside. The
        // middle of each side is probed.
        for (const QPoint outside : {QPoint(square.center().x(), square.top() - 2),
                                     QPoint(square.center().x(), square.bottom() + 2),
                                     QPoint(square.left() - 2, square.center().y()),
                                     QPoint(square.right() + 2, square.center().y())})
            QVERIFY2(isInk(page->pixel(outside)), qPrintable(QString::number(outside.x())));
    }
    // Blank for the pupil; the panel's view, pixel by pixel, in the answers.
    const QImage blank = pupil_.copy(square);
    // Takes the copy's format because images of different formats do not compare equal.
    QImage white(square.size(), blank.format());
    white.fill(Qt::white);
    QCOMPARE(blank, white);
    // The strip holds the views side by side, each ViewSize wide: panel 3 starts at 2 * ViewSize.
    const QImage view = sheet_.strip.copy((panel - 1) * BoardModel::ViewSize, 0,
                                          BoardModel::ViewSize, BoardModel::ViewSize);
    QVERIFY(showsPixelByPixel(answers_, square, view));
    // Without this, a blank view would match a blank square and pass.
    QVERIFY(inkIn(answers_, square) > 0);
}

void TestWorksheet::picturesOnBothPages() {
    for (const QImage* page : {&pupil_, &answers_}) {
        QVERIFY(showsPixelByPixel(*page, Worksheet::picture(true), sheet_.pictureA));
        QVERIFY(showsPixelByPixel(*page, Worksheet::picture(false), sheet_.pictureB));
    }
}

void TestWorksheet::headings() {
    // The title goes above the crosses, inside the margins; a sheet without one leaves it blank.
    const QRect above(kMargin, 0, kPage.width() - 2 * kMargin, Worksheet::square(1).top() / 2);
    const Worksheet untitled(sheet_, QString());
    // The same page without a title is the baseline. Other print may share the area, so it takes
    // more ink, not just some, to show the title.
    const QImage bare = render(untitled, Worksheet::Page::Answers);
    QVERIFY(inkIn(answers_, above) > inkIn(bare, above));
    // Adding kMargin - height to the bottom edge leaves a strip kMargin high at the top. The loop
    // below cuts the left, right and bottom strips in the same way.
    QCOMPARE(inkIn(answers_, kPage.adjusted(0, 0, 0, kMargin - kPage.height())), 0);
    // The pupil's page has lines to write the name on; the answers' page does not.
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
    // Latin-1 maps each byte to one character, so binary streams do not upset the search.
    const QString text = QString::fromLatin1(pdf);
    // The lookahead skips /Type /Pages, the node that groups the pages, which would otherwise be
    // counted too.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 2);
    const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    int boxes = 0;
    // 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89; a tolerance of one point admits
    // boxes rounded to 595 by 842.
    for (const QRegularExpressionMatch& match : box.globalMatch(text)) {
        // A4 is 595.28 by 841.89 points.
        QVERIFY(qAbs(match.captured(1).toDouble() - 595.28) < 1);
        QVERIFY(qAbs(match.captured(2).toDouble() - 841.89) < 1);
        ++boxes;
    }
    // A loop over no matches would check nothing, hence the count. It may exceed two, as a parent
    // node can carry a box as well.
    QVERIFY(boxes >= 2);
}

void TestWorksheet::failedWriteLeavesNoFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    // The limit has to stay below the size of the PDF, or the write would succeed and the row
    // fail.
    QTest::newRow("disk full") << "hoja.pdf" << 4096 << false << "no queda espacio en el disco";
    QTest::newRow("a folder of that name")
        << "carpeta" << 0 << false << "ya hay una carpeta con ese nombre";
    QTest::newRow("read-only folder")
        << "carpeta/hoja.pdf" << 0 << true << "no tiene permiso para escribir en esa carpeta";
    QTest::newRow("below a plain file")
        << "archivo/hoja.pdf" << 0 << false << "la carpeta no existe";
    QTest::newRow("missing folder") << "falta/hoja.pdf" << 0 << false << "la carpeta no existe";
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
    // Read and execute permission stay, so the folder can still be listed and entered, but no file
    // can be created in it.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner));
    // Taken after the set-up, so that only the write can make a difference. The map records no
    // permissions, and restoring them below does not count as a change.
    const QMap<QString, QByteArray> before = contentsUnder(dir.path());
    // Stays empty if write throws nothing, and the comparison with the expected message then
    // fails.
    QString message;
    try {
        // Declared inside the try block so that it is destroyed before the folder is read again.
        // Rows without a limit leave it empty.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(rlim_t(sizeLimit));
        worksheet_->write(path);
    } catch (const AppError& error) {
        message = error.message();
    }
    // Done before the comparisons, which return on failure: QTemporaryDir could not delete a file
    // left in a folder without write permission.
    if (readOnlyFolder)
        QFile::setPermissions(QFileInfo(path).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Both values go in with one arg call, so a percent sign in the path is not taken for a place
    // marker.
    QCOMPARE(message,
             QStringLiteral("No se puede guardar el archivo \"%1\": %2.").arg(path, reason));
    QCOMPARE(contentsUnder(dir.path()), before);
}

// Drawing text needs at least a QGuiApplication, so the guiless main would not do.
QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
