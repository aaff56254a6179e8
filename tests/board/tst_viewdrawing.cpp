#include "board/ViewDrawing.h"
#include "sheets/MeshFile.h"
#include "sheets/SheetMaker.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

namespace {

const QColor kPaper(250, 247, 235);
const QColor kInk(20, 20, 30);

enum class Line { Visible, Hidden, Missing };

// A view of a box with a line across it, drawn as the sheet maker draws: thick visible lines
// shaded onto the grid, thin hidden ones dashed in step with the pixels.
QImage box(QPointF shift, Line across = Line::Visible, QColor ink = kInk, QColor paper = kPaper) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawRect(QRectF(20, 25, 60, 45).translated(shift));
    const QLineF middle = QLineF(50, 25, 50, 70).translated(shift);
    if (across == Line::Visible)
        p.drawLine(middle);
    p.end();
    if (across == Line::Hidden) {
        const int x = int(std::floor(middle.x1() + 0.5));
        for (int y = 26; y < 70; ++y) {
            if (y % 5 < 3)
                image.setPixelColor(x, y, ink);
        }
    }
    return image;
}

QImage viewOf(const QImage& strip, int i) {
    return strip.copy((i - 1) * BoardModel::ViewSize, 0, BoardModel::ViewSize,
                      BoardModel::ViewSize);
}

bool alike(const QImage& a, const QImage& b) {
    return ViewDrawing(a).sameAs(ViewDrawing(b));
}

using Pair = QPair<int, int>;

// The pairs of a strip's views that show the same drawing, by the board's reading.
QList<Pair> alikeViews(const QImage& strip) {
    std::vector<ViewDrawing> drawings;
    for (int i = 1; i <= BoardModel::ViewCount; ++i)
        drawings.emplace_back(viewOf(strip, i));
    QList<Pair> pairs;
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        for (int j = i + 1; j <= BoardModel::ViewCount; ++j) {
            if (drawings[std::size_t(i - 1)].sameAs(drawings[std::size_t(j - 1)]))
                pairs << Pair{i, j};
        }
    }
    return pairs;
}

} // namespace

// Views marked right by their drawing, within the tolerance of the sheet maker's twin views.
class TestViewDrawing : public QObject {
    Q_OBJECT

private slots:
    void sameDrawingOrNot_data();
    void sameDrawingOrNot();
    void everyPairTheMakerWarnsAboutIsAlike_data();
    void everyPairTheMakerWarnsAboutIsAlike();
    void librarySheetsAreMarkedAsBefore();
};

void TestViewDrawing::sameDrawingOrNot_data() {
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<bool>("same");
    const QImage base = box({});
    QTest::newRow("the same picture") << base << box({}) << true;
    QTest::newRow("lines shifted by a fraction of a pixel") << base << box({0.4, 0.7}) << true;
    QTest::newRow("lines shifted by one pixel") << base << box({1, 0}) << true;
    QTest::newRow("lines shifted by one pixel both ways") << base << box({1, -1}) << true;
    QTest::newRow("lines shifted by three pixels") << base << box({3, 0}) << false;
    QTest::newRow("a visible line where the other is hidden")
        << base << box({}, Line::Hidden) << false;
    QTest::newRow("a hidden line against none")
        << box({}, Line::Hidden) << box({}, Line::Missing) << false;
    QTest::newRow("a line missing") << base << box({}, Line::Missing) << false;
    QTest::newRow("in another ink") << base << box({}, Line::Visible, QColor(20, 20, 200)) << false;
    QTest::newRow("on other paper")
        << base << box({}, Line::Visible, kInk, QColor(255, 255, 255)) << false;
    QTest::newRow("light lines against dark ones on grey paper")
        << box({}, Line::Visible, QColor(235, 235, 235), QColor(128, 128, 128))
        << box({}, Line::Visible, QColor(21, 21, 21), QColor(128, 128, 128)) << false;
}

void TestViewDrawing::sameDrawingOrNot() {
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(bool, same);
    QCOMPARE(alike(first, second), same);
    QCOMPARE(alike(second, first), same);
}

void TestViewDrawing::everyPairTheMakerWarnsAboutIsAlike_data() {
    QTest::addColumn<QString>("surface");
    // One object on both crosses, the second turned a quarter: round parts give pairs of views
    // that the maker cannot tell apart, though their pixels differ.
    QTest::newRow("elbow") << "33-codo.stl";
    QTest::newRow("bracket") << "34-soporte.obj";
    QTest::newRow("stepped shaft") << "35-eje.stl";
}

void TestViewDrawing::everyPairTheMakerWarnsAboutIsAlike() {
    QFETCH(QString, surface);
    QFile file(QDir(QStringLiteral(REVADIZ_MESH_MODELS)).filePath(surface));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Mesh mesh = MeshFile::read(file.readAll(), *MeshFile::formatOf(surface));
    const SheetMaker::Sheet sheet = SheetMaker::make(mesh, mesh.quarterTurn());
    QVERIFY(!sheet.identicalViews.isEmpty());
    int differentPixels = 0;
    for (const auto& [a, b] : sheet.identicalViews) {
        const QImage first = viewOf(sheet.strip, a), second = viewOf(sheet.strip, b);
        QVERIFY2(alike(first, second) && alike(second, first),
                 qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        if (first != second)
            ++differentPixels;
    }
    const QList<Pair> board = alikeViews(sheet.strip);
    QList<Pair> beyond;
    for (const Pair& pair : board) {
        if (!sheet.identicalViews.contains(pair))
            beyond << pair;
    }
    // Pairs the board accepts besides, drawn alike though the maker's lines lie apart.
    if (!beyond.isEmpty())
        qInfo("%s: alike beyond the maker's twins: %s", qPrintable(surface),
              qPrintable(QDebug::toString(beyond)));
    qInfo("%s: %d of %lld twins differ in their pixels", qPrintable(surface), differentPixels,
          qlonglong(sheet.identicalViews.size()));
}

void TestViewDrawing::librarySheetsAreMarkedAsBefore() {
    // The library is made without twins, so no two views of a sheet may be taken for each other.
    const QDir library(QStringLiteral(REVADIZ_SHEET_LIBRARY));
    const QStringList sheets = library.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    int checked = 0;
    for (const QString& name : sheets) {
        const QString base = name.chopped(4);
        if (sheets.contains(base.chopped(1) + QStringLiteral(".bmp")) &&
            (base.endsWith('A') || base.endsWith('B')))
            continue;
        const QImage strip(library.filePath(name));
        QVERIFY(!strip.isNull());
        const QList<Pair> pairs = alikeViews(strip.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(pairs.isEmpty(), qPrintable(name + ": " + QDebug::toString(pairs)));
        ++checked;
    }
    QVERIFY(checked >= 30);
}

QTEST_MAIN(TestViewDrawing)
#include "tst_viewdrawing.moc"
