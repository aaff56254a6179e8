// The grader's lines against the library sheets as the sheet maker drew them: for every model
// of the library and every view, the lines of the solution drawn at the sheet's scale, in the
// place the sheet gives the view's box, land on the ink of the same square of the sheet, and
// the sheet's ink is covered by them.
#include "croquis/ModelSource.h"
#include "croquis/ViewName.h"
#include "croquis/ViewSolution.h"
#include "sheets/Mesh.h"
#include "sheets/SheetMaker.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using View = SheetMaker::View;

bool isInk(QRgb p) {
    return qGray(p) < 160;
}

// The solution's lines in the square's pixels, the view's box centred on whole pixels as the
// sheet centres it.
std::vector<Projector::Stretch> inPixels(const LineWork& lines, QSize box, int scale) {
    const int size = SheetMaker::ViewSize;
    const double left = std::ceil((size - box.width() * scale) / 2.0);
    const double bottom = std::ceil((size - box.height() * scale) / 2.0) + box.height() * scale;
    const auto pixel = [&](const Stroke::Point& p) {
        return QPointF(left + double(p.x) * scale / Stroke::Unit,
                       bottom - double(p.y) * scale / Stroke::Unit);
    };
    std::vector<Projector::Stretch> stretches;
    for (const Stroke& s : lines.strokes())
        stretches.push_back({pixel(s.a), pixel(s.b), s.kind == Stroke::Kind::Visible, true});
    return stretches;
}

QImage painted(const std::vector<Projector::Stretch>& stretches) {
    QImage image(SheetMaker::ViewSize, SheetMaker::ViewSize, QImage::Format_RGB32);
    image.fill(SheetMaker::Paper);
    Drawing(stretches).paint(image);
    return image;
}

// Ink of one picture with no ink of the other within a pixel, the square's frame aside.
int strayInk(const QImage& from, const QImage& in) {
    int stray = 0;
    for (int y = 1; y < from.height() - 1; ++y)
        for (int x = 1; x < from.width() - 1; ++x) {
            if (!isInk(from.pixel(x, y)))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = isInk(in.pixel(x + dx, y + dy));
            stray += near ? 0 : 1;
        }
    return stray;
}

// Lines whose kind the sheet's pixels along them deny, a pixel at either end aside: a visible
// line is ink all along, a hidden one has gaps between its dashes.
int wrongKinds(const std::vector<Projector::Stretch>& stretches, const QImage& drawn) {
    int wrong = 0;
    for (const Projector::Stretch& s : stretches) {
        const QLineF line(s.from, s.to);
        int gaps = 0;
        // Half a pixel at a time, so that no pixel along the line is missed.
        for (double at = 1.5; at < line.length() - 1.5; at += 0.5) {
            const QPointF p = line.pointAt(at / line.length());
            gaps += isInk(drawn.pixel(int(std::floor(p.x())), int(std::floor(p.y())))) ? 0 : 1;
        }
        wrong += (s.visible ? gaps > 0 : gaps == 0) ? 1 : 0;
    }
    return wrong;
}

} // namespace

class TestCroquisLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void solutionLinesAreTheSheetsInk_data();
    void solutionLinesAreTheSheetsInk();

private:
    QTemporaryDir home_;
};

void TestCroquisLibrary::initTestCase() {
    qputenv("HOME", home_.path().toLocal8Bit());
}

void TestCroquisLibrary::solutionLinesAreTheSheetsInk_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("second"); // the file's second object
    QTest::addColumn<int>("square");
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    const QStringList files = models.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 30);
    for (const QString& file : files) {
        // A model with one object is the second of a sheet whose first is a surface.
        const std::size_t objects = ModelSource::read(models.filePath(file)).size();
        for (std::size_t object = 2 - objects; object < 2; ++object) {
            const auto& views = object == 0 ? SheetMaker::FirstAngle : SheetMaker::ThirdAngle;
            for (std::size_t i = 0; i < views.size(); ++i) {
                const int square = int(object * 6 + i) + 1;
                QTest::addRow("%s %s %d", qPrintable(file), qPrintable(ViewName::command(views[i])),
                              square)
                    << models.filePath(file) << (objects == 2 && object == 1) << square;
            }
        }
    }
}

void TestCroquisLibrary::solutionLinesAreTheSheetsInk() {
    QFETCH(QString, model);
    QFETCH(bool, second);
    QFETCH(int, square);
    const SolidModel object = ModelSource::object(model, second);
    const auto& views = square > 6 ? SheetMaker::ThirdAngle : SheetMaker::FirstAngle;
    const View view = views[std::size_t((square - 1) % 6)];
    const QImage sheet(QDir(QStringLiteral(REVADIZ_SHEET_LIBRARY))
                           .filePath(QFileInfo(model).completeBaseName() + QStringLiteral(".bmp")));
    QVERIFY(!sheet.isNull());
    const int size = SheetMaker::ViewSize;
    const QImage drawn = sheet.copy((square - 1) * size, 0, size, size);
    const LineWork lines = ViewSolution::of(object, view);
    QVERIFY(!lines.empty());
    const auto stretches =
        inPixels(lines, ViewSolution::boxOf(object, view), SheetMaker::scaleFor(object));
    const QImage mine = painted(stretches);
    QCOMPARE(strayInk(mine, drawn), 0);
    QCOMPARE(strayInk(drawn, mine), 0);
    QCOMPARE(wrongKinds(stretches, drawn), 0);
}

QTEST_MAIN(TestCroquisLibrary)
#include "tst_croquislibrary.moc"
