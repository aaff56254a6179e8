// The golden record of the library's drawings: for every sheet, each square's line runs, seen and
// hidden, its centre lines, and a digest of its pixels, kept as text in tests/sheets/golden. Any
// change to a drawing fails the sheet's row and names the square. After a change meant to alter
// drawings, write the record afresh and read its difference:
//   REVADIZ_GOLDEN_WRITE=1 build/tests/tst_sheetgolden && git diff tests/sheets/golden
#include "sheets/Mesh.h"
#include "sheets/MeshFile.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

QString number(double v) {
    // Two decimals, and no "-0.00" where rounding meets zero from below.
    const QString text = QString::number(v, 'f', 2);
    return text == QStringLiteral("-0.00") ? QStringLiteral("0.00") : text;
}

// A run as text, its ends in a fixed order, so that neither the order of the runs nor their
// direction shows in the record.
QString runText(const QString& kind, const QLineF& run) {
    QString a = number(run.x1()) + ' ' + number(run.y1());
    QString b = number(run.x2()) + ' ' + number(run.y2());
    if (std::make_pair(run.x1(), run.y1()) > std::make_pair(run.x2(), run.y2()))
        std::swap(a, b);
    return QStringLiteral("  %1 %2  %3").arg(kind, a, b);
}

QString digest(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                                    qsizetype(rgb.width()) * 4));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The record of one cross: squares numbered as on the board, first cross 1 to 6.
QStringList crossRecord(const SheetMaker::Cross& cross, int firstPanel) {
    QStringList lines;
    for (std::size_t i = 0; i < cross.drawings.size(); ++i) {
        const int size = SheetMaker::ViewSize;
        lines << QStringLiteral("cuadro %1 pixeles %2")
                     .arg(firstPanel + int(i))
                     .arg(digest(cross.views.copy(int(i) * size, 0, size, size)));
        QStringList runs;
        for (const QLineF& run : cross.drawings[i].visible())
            runs << runText(QStringLiteral("vista "), run);
        for (const QLineF& run : cross.drawings[i].hidden())
            runs << runText(QStringLiteral("oculta"), run);
        for (const QLineF& line : cross.drawings[i].centreLines())
            runs << runText(QStringLiteral("centro"), line);
        std::sort(runs.begin(), runs.end());
        lines << runs;
    }
    return lines;
}

// The surface of the generator that is the first object of the sheet of this name, if any.
std::optional<Mesh> surfaceNamed(const QString& name) {
    const QDir surfaces(QStringLiteral(REVADIZ_MESH_MODELS));
    for (const QString& path : surfaces.entryList({name + ".stl", name + ".obj"}, QDir::Files)) {
        QFile file(surfaces.filePath(path));
        if (file.open(QIODevice::ReadOnly))
            return MeshFile::read(file.readAll(), *MeshFile::formatOf(path));
    }
    return std::nullopt;
}

// The two objects of a library sheet, as revadiz-sheet takes them at build time.
std::pair<Mesh, Mesh> sheetObjects(const QString& modelPath) {
    QFile file(modelPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto objects = SolidModel::parseObjects(QString::fromUtf8(file.readAll()));
    if (std::optional<Mesh> surface = surfaceNamed(QFileInfo(modelPath).completeBaseName()))
        return {*surface, Mesh::build(objects[0])};
    return {Mesh::build(objects[0]),
            Mesh::build(objects.size() > 1 ? objects[1] : objects[0].quarterTurn())};
}

QStringList sheetRecord(const QString& modelPath) {
    const auto [first, second] = sheetObjects(modelPath);
    return crossRecord(SheetMaker::viewsOf(first, true), 1) +
           crossRecord(SheetMaker::viewsOf(second, false), 7);
}

// Where the record and the drawing part first: the square and the line of each side.
QString firstDifference(const QStringList& expected, const QStringList& actual) {
    QString square = QStringLiteral("?");
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = expected.value(i), got = actual.value(i);
        if (want.startsWith(QStringLiteral("cuadro")))
            square = want.section(' ', 1, 1);
        if (want != got)
            return QStringLiteral("square %1: expected \"%2\", drawn \"%3\"")
                .arg(square, want, got);
    }
    return {};
}

} // namespace

class TestSheetGolden : public QObject {
    Q_OBJECT

private slots:
    void everyLibrarySheetDrawsAsRecorded_data();
    void everyLibrarySheetDrawsAsRecorded();
    void everyRecordHasItsSheet();
};

void TestSheetGolden::everyLibrarySheetDrawsAsRecorded_data() {
    QTest::addColumn<QString>("model");
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    for (const QString& name : models.entryList({"*.txt"}, QDir::Files))
        QTest::newRow(qPrintable(name.chopped(4))) << models.filePath(name);
}

void TestSheetGolden::everyLibrarySheetDrawsAsRecorded() {
    QFETCH(QString, model);
    const QStringList actual = sheetRecord(model);
    QFile record(QDir(QStringLiteral(REVADIZ_GOLDEN_DIR))
                     .filePath(QFileInfo(model).completeBaseName() + ".txt"));
    if (qEnvironmentVariableIsSet("REVADIZ_GOLDEN_WRITE")) {
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write((actual.join('\n') + '\n').toUtf8());
        return;
    }
    QVERIFY2(record.open(QIODevice::ReadOnly), qPrintable(record.fileName()));
    const QStringList expected = QString::fromUtf8(record.readAll()).trimmed().split('\n');
    QVERIFY2(expected == actual, qPrintable(firstDifference(expected, actual)));
}

void TestSheetGolden::everyRecordHasItsSheet() {
    const QDir models(QStringLiteral(REVADIZ_SHEET_MODELS));
    for (const QString& name : QDir(QStringLiteral(REVADIZ_GOLDEN_DIR)).entryList({"*.txt"}))
        QVERIFY2(models.exists(name), qPrintable(name + " has no model"));
}

QTEST_MAIN(TestSheetGolden)
#include "tst_sheetgolden.moc"
