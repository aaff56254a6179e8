#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/Squares.h"
#include "platform/PictureBox.h"
#include "sheets/ModelError.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include "BoardFixture.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool isInk(QRgb p) {
    return qGray(p) < 160;
}

// Where a cube on top of a slab shows in a view, as signs (-1 or 1) relative to the centre.
// Elevations: the ink above the slab lies only over the cube. Plans: the lines inside the
// outline are the cube's own edges.
QPoint cubeSide(const QImage& view, bool plan, const QRect& outline) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 1; y < view.height() - 1; ++y)
        for (int x = 1; x < view.width() - 1; ++x) {
            const bool counted = plan ? outline.adjusted(3, 3, -3, -3).contains(x, y) : y < 46;
            if (counted && qGray(view.pixel(x, y)) < 160) {
                sx += x - 49.5;
                sy += y - 49.5;
                ++n;
            }
        }
    if (n == 0)
        return {};
    return {sx > 0 ? 1 : -1, plan ? (sy > 0 ? 1 : -1) : -1};
}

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

// The files of a folder with their contents.
QMap<QString, QByteArray> folderContents(const QString& path) {
    QMap<QString, QByteArray> result;
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        result.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return result;
}

using Corners = QList<QPoint>; // expected sign of (dx, dy) per view, 1 to 12

} // namespace

class TestSheetMaker : public QObject {
    Q_OBJECT

private slots:
    void cornerCubeLandsInTheRightCornerOfEveryView_data();
    void cornerCubeLandsInTheRightCornerOfEveryView();
    void notchBehindIsDashedFromTheFrontAndSolidFromTheBack();
    void allViewsOfAnObjectShareOneScale();
    void invalidModels_data();
    void invalidModels();
    void tool_data();
    void tool();
    void toolWritesNothingWhenTheDiskIsFull_data();
    void toolWritesNothingWhenTheDiskIsFull();
    void sheetOpensInTheProgram();
    void everySquareGetsTheViewTheCorrectionNames();
    void libraryHasTwentySheetsWithoutTwins();
};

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

void TestSheetMaker::invalidModels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("words");
    QTest::newRow("unknown character") << "# caja\ncapa\nXX\nX#\n" << 4 << 2 << "desconocido";
    QTest::newRow("ragged row") << "capa\nXXX\nXX\n" << 3 << 3 << "celdas";
    QTest::newRow("layer with fewer rows") << "capa\nXX\nXX\ncapa\nXX\n" << 5 << 1 << "filas";
    QTest::newRow("empty model") << "título: nada\ncapa\n...\n...\n" << 3 << 1 << "vacío";
    QTest::newRow("no rows at all") << "# solo un comentario\n" << 2 << 1 << "ninguna fila";
    QTest::newRow("too large to read") << "XXXXXXXXX\n" << 1 << 1 << "legible";
    QTest::newRow("second object faulty") << "XX\nsegundo objeto\nX?\n" << 3 << 2 << "desconocido";
    // Reading stops at the first row or layer past the limit, before the faults that follow.
    const QString longRow(SolidModel::MaxWritten + 1, QLatin1Char('X'));
    QTest::newRow("row too long") << "capa\nX\n" + longRow + "\n?\n"
                                  << 3 << SolidModel::MaxWritten + 1 << "más de 32 celdas";
    QTest::newRow("too many rows")
        << QStringLiteral("X\n").repeated(SolidModel::MaxWritten + 1) + "?\n"
        << SolidModel::MaxWritten + 1 << 1 << "más de 32 filas";
    QTest::newRow("too many layers")
        << QStringLiteral("capa\nX\n").repeated(SolidModel::MaxWritten + 1) + "?\n"
        << 2 * SolidModel::MaxWritten + 1 << 1 << "más de 32 capas";
    QTest::newRow("empty margins are not counted")
        << "capa\n" + QString(20, QLatin1Char('.')) + "XXXXXXXXX" + "\n"
        << 2 << 1 << "legible";
}

void TestSheetMaker::invalidModels() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, words);
    try {
        SolidModel::parseObjects(text);
        QFAIL("the model was accepted");
    } catch (const ModelError& error) {
        QCOMPARE(error.line(), line);
        QCOMPARE(error.column(), column);
        QVERIFY2(error.message().contains(words), qPrintable(error.message()));
    }
}

void TestSheetMaker::tool_data() {
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("writes");
    QTest::newRow("invalid model")
        << QByteArray("capa\nXX\nXZ\n") << 1 << "línea 3, columna 2" << false;
    QTest::newRow("boxes: front and rear alike")
        << QByteArray("XXX\nXXX\nsegundo objeto\nXX\nXX\nXX\n") << 0 << "aviso: las vistas 3 y 5"
        << true;
    QTest::newRow("the same object twice")
        << QByteArray("XX.\nXXX\nsegundo objeto\nXX.\nXXX\n") << 1 << "misma posición" << false;
    QTest::newRow("alike after a quarter turn")
        << QByteArray("XX\nXX\n") << 1 << "cuarto de vuelta" << false;
    QTest::newRow("a 2 MB model") << "capa\n" + QByteArray(2 * 1024 * 1024, 'X') << 1
                                  << "pasa de 1 MB" << false;
}

void TestSheetMaker::tool() {
    QFETCH(QByteArray, model);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(bool, writes);
    QTemporaryDir dir;
    QFile file(dir.filePath("pieza.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(model);
    file.close();
    const QString out = dir.filePath("salida");
    QProcess tool;
    tool.start(QStringLiteral(REVADIZ_SHEET_TOOL), {file.fileName(), out});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), exitCode);
    const QString said = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(said.contains(says), qPrintable(said));
    for (const char* name : {"pieza.bmp", "piezaA.bmp", "piezaB.bmp"})
        QCOMPARE(QFile::exists(out + "/" + name), writes);
    if (writes)
        QCOMPARE(QImage(out + "/piezaA.bmp").size(), QSize(200, 97));
}

void TestSheetMaker::toolWritesNothingWhenTheDiskIsFull_data() {
    QTest::addColumn<bool>("oldSheet");
    QTest::newRow("new sheet") << false;
    QTest::newRow("an old sheet of that name stays") << true;
}

void TestSheetMaker::toolWritesNothingWhenTheDiskIsFull() {
    QFETCH(bool, oldSheet);
    QTemporaryDir dir;
    QFile model(dir.filePath("esquina.txt"));
    QVERIFY(model.open(QIODevice::WriteOnly));
    model.write(kCornerCube);
    model.close();
    const QString out = dir.filePath("salida");
    QVERIFY(QDir().mkpath(out));
    for (const char* name : {"esquina.bmp", "esquinaA.bmp", "esquinaB.bmp"}) {
        QFile old(out + "/" + name);
        QVERIFY(!oldSheet || (old.open(QIODevice::WriteOnly) && old.write("viejo") == 5));
    }
    const QMap<QString, QByteArray> before = folderContents(out);
    QProcess tool;
    // Room for the two pictures (58 kB each) but not for the strip of views (360 kB).
    tool.setChildProcessModifier([] { FileSizeLimit::applyInChild(100000); });
    tool.start(QStringLiteral(REVADIZ_SHEET_TOOL), {model.fileName(), out});
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    const QString said = QString::fromUtf8(tool.readAllStandardError());
    // After the warnings about alike views, which this model gives.
    const QString expected = QStringLiteral("No se puede guardar el archivo \"%1/esquina.bmp\": "
                                            "no queda espacio en el disco.\n")
                                 .arg(out);
    QVERIFY2(said.endsWith(expected), qPrintable(said));
    QCOMPARE(folderContents(out), before);
}

void TestSheetMaker::sheetOpensInTheProgram() {
    QTemporaryDir dir;
    const SolidModel model = SolidModel::parse(QString::fromLatin1(kCornerCube));
    const SheetMaker::Sheet sheet = SheetMaker::make(model, model.quarterTurn());
    SheetMaker::write(sheet, dir.path(), QStringLiteral("esquina"));
    BoardFixture board;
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
    for (std::size_t k = 0; k < 6; ++k) {
        QCOMPARE(same.value(SheetMaker::FirstAngle[k]), Squares::viewOf(int(k) + 1));
        QCOMPARE(same.value(SheetMaker::ThirdAngle[k]), Squares::viewOf(int(k) + 7));
    }
}

void TestSheetMaker::libraryHasTwentySheetsWithoutTwins() {
    const QDir library(QStringLiteral(REVADIZ_SHEET_LIBRARY));
    QStringList sheets;
    for (const QString& name : library.entryList({"*.bmp"}, QDir::Files)) {
        const QString base = name.chopped(4);
        if (library.exists(base + "A.bmp") && library.exists(base + "B.bmp"))
            sheets << name;
    }
    QVERIFY2(sheets.size() >= 20, qPrintable(sheets.join(' ')));
    for (const QString& name : sheets) {
        const QImage strip(library.filePath(name));
        QCOMPARE(strip.size(), QSize(BoardModel::SheetWidth, BoardModel::SheetHeight));
        for (int i = 1; i <= 12; ++i)
            for (int j = i + 1; j <= 12; ++j)
                QVERIFY2(viewOf(strip, i) != viewOf(strip, j),
                         qPrintable(QStringLiteral("%1: views %2 and %3").arg(name).arg(i).arg(j)));
    }
}

QTEST_MAIN(TestSheetMaker)
#include "tst_sheetmaker.moc"
