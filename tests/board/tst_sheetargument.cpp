/*
 * Checks how a sheet is picked from the command line and that opening it by path gives the same
 * board as choosing it in the dialog. The comparison works on a snapshot of everything visible,
 * taken by seen() from two boards that open the same files one after the other. A missing sheet
 * must raise a message and leave the board empty.
 */
#include "app/CommandLine.h"
#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/PictureBox.h"

#include "BoardFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the pupil sees of an opened sheet.
struct Seen {
    int totalVistas = 0;
    QString figura;
    QList<QImage> pictures;
    QList<QImage> views;
    QList<QPoint> places;
    // Compares all members, so a field added to the struct is checked without further work. Images
    // are compared by their pixels.
    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen seen(TForm1& form) {
    Seen s;
    s.totalVistas = form.model().TotalVistas;
    s.figura = form.findChild<QLabel*>("figura")->text();
    // The order fixes the indexes in pictures: 1 is Figura1.
    for (const char* name : {"Image1", "Figura1", "Figura2"})
        s.pictures << form.findChild<PictureBox*>(name)->picture();
    // Views are numbered from 1, not 0.
    for (int i = 1; i <= 12; ++i) {
        s.views << form.Vista(i)->Bitmap();
        s.places << QPoint(form.Vista(i)->DestinyX(), form.Vista(i)->DestinyY());
    }
    return s;
}

// Draws a pattern that shows a shifted or swapped piece. Blue changes every 100 pixels, from 0 up
// to 220 over a width of 1200, so the twelve stretches differ. The seed moves red only: at x 250,
// y 10 and seed 1 the colour is 251, 30, 40.
QImage filled(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, qRgb((x + seed) % 256, (y * 3) % 256, (x / 100 * 20) % 256));
    return image;
}

} // namespace

// The pupil's program opens a sheet named on its command line, as the editor's "Probar" asks.
class TestSheetArgument : public QObject {
    Q_OBJECT

private slots:
    void sheetArgument_data();
    void sheetArgument();
    void namedSheetOpensAsIfChosen();
    void missingSheetIsToldAndNothingOpens();
};

void TestSheetArgument::sheetArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("none") << QStringList{"revadiz-ivuvode"} << QString();
    QTest::newRow("sheet") << QStringList{"revadiz-ivuvode", "/tmp/a.bmp"}
                           << QStringLiteral("/tmp/a.bmp");
    // The entry with a dash is skipped and the next one taken; the program's own name does not
    // count.
    QTest::newRow("after an option")
        << QStringList{"revadiz-ivuvode", "-x", "hoja.bmp"} << QStringLiteral("hoja.bmp");
}

void TestSheetArgument::sheetArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, sheet);
    QCOMPARE(CommandLine::sheetArgument(arguments), sheet);
}

void TestSheetArgument::namedSheetOpensAsIfChosen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pieza.bmp"));
    // The sheet and its two companions share a base name, with A and B added. Their seeds differ,
    // so a mix-up would show.
    QVERIFY(filled(QSize(1200, 100), 0).save(path, "BMP"));
    QVERIFY(filled(QSize(200, 97), 1).save(dir.filePath(QStringLiteral("piezaA.bmp")), "BMP"));
    QVERIFY(filled(QSize(200, 97), 2).save(dir.filePath(QStringLiteral("piezaB.bmp")), "BMP"));
    Seen chosen;
    {
        // Lives in its own block, so this board is gone before the second is built.
        BoardFixture board;
        board.driver().expect(ModalDriver::chooseFile(path));
        QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
        // Shows that the dialog really came up and took the queued answer.
        QCOMPARE(board.driver().pending(), 0);
        chosen = seen(board.form());
    }
    BoardFixture board;
    board.form().openSheet(path);
    const Seen named = seen(board.form());
    // Checked against known values first, for two boards that both failed to open the sheet would
    // also be equal.
    QCOMPARE(named.totalVistas, 12);
    QCOMPARE(named.figura, QStringLiteral("pieza.bmp"));
    // The companion with the A must land in Figura1, pixel for pixel.
    QCOMPARE(named.pictures.value(1), filled(QSize(200, 97), 1));
    QVERIFY(named == chosen);
}

void TestSheetArgument::missingSheetIsToldAndNothingOpens() {
    BoardFixture board;
    // Queued first, because openSheet itself raises the message.
    board.driver().expectAndClose();
    board.form().openSheet(QStringLiteral("/no/such/folder/hoja.bmp"));
    QCOMPARE(board.driver().pending(), 0);
    QVERIFY(!board.driver().texts.last().isEmpty());
    QCOMPARE(board.form().model().TotalVistas, 0);
}

QTEST_MAIN(TestSheetArgument)
#include "tst_sheetargument.moc"
