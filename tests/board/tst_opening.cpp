/*
 * Presses the form's Open button with a file already chosen for the dialog and checks what the
 * board shows and counts afterwards. A good sheet is cut into twelve tiles, dealt into slots and
 * added to a running total, and pictures named after the sheet are loaded beside it. Files that
 * cannot be used must leave the total and the tiles' pictures as they were. Answers to dialogs are
 * queued on the fixture's driver before the click, because the click returns after the dialogs
 * have closed. Pipes, folders, devices and broken links are made on disk, so these tests need a
 * Unix file system.
 */
#include "board/PruZovoZad.h"
#include "board/SheetDialog.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/AppError.h"
#include "platform/PictureBox.h"
#include "platform/PictureLoader.h"

#include "BoardFixture.h"
#include "PipeWatchdog.h"
#include "SheetImages.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// A BMP header that promises width x height at 24 bits, followed by the given pixel bytes.
QByteArray bmpHeader(qint32 width, qint32 height, int pixelBytes) {
    // The 54 bytes are the 14-byte file header plus the 40-byte info header, so pixel data starts
    // at offset 54. The file size field counts the bytes really present: with 3000 pixel bytes it
    // says 3054, whatever width and height claim. Only the dimensions can therefore be out of step
    // with the file.
    QByteArray data(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, data.data() + at); };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, quint32(54 + pixelBytes));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    qToLittleEndian<quint16>(1, data.data() + 26);
    qToLittleEndian<quint16>(24, data.data() + 28);
    return data + QByteArray(pixelBytes, '\x40');
}

// The file is closed when the local QFile goes out of scope, so the bytes are on disk before the
// caller hands the path to the form.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Something at path that is not a regular file: "pipe", "folder", "device" or "dangling link".
void makeOther(const QString& path, const QString& kind) {
    // The device is a link to /dev/null, as making a device node needs root; its row thus also
    // needs the check to follow links. The last branch takes any other kind and links to a name
    // that does not exist.
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "device")
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    else
        QVERIFY(QFile::link(path + QStringLiteral(".missing"), path));
}

// Element i - 1 is the slot number given to view i, as the model counts views from 1. The list is
// a copy, so one taken before an opening can be compared with the deal after it.
QList<int> orden(const TForm1& form) {
    QList<int> result;
    for (int i = 1; i <= 12; ++i)
        result << form.model().orden(i);
    return result;
}

// Opens the dialog, shows it the folder and reads back, sorted, the names it lists once it
// lists at least the given number; also what its side bar holds.
} // namespace

// QTest runs the private slots by itself; a slot whose name ends in _data supplies the rows for
// the slot of the same name without it. Adding a row needs no other change.
class TestOpening : public QObject {
    Q_OBJECT

private slots:
    void init();
    void openingDealsTheSheet();
    void openingTheSameSheetTwiceCountsTwice();
    void companionPictures_data();
    void companionPictures();
    void sheetsOfOtherSizes_data();
    void sheetsOfOtherSizes();
    void badFiles_data();
    void badFiles();
    void notRegularFilesAreRefusedUnopened_data();
    void notRegularFilesAreRefusedUnopened();
    void pipeChosenAsSheetIsRefused();
    void pipeAsCompanionIsSkipped();
    void iconLoadsButCannotBeCut();
    void cancelRearmsCorrection();

private:
    void open(BoardFixture& board, const QString& path);
    // Holds the files of one test run; replacing it deletes the previous folder with everything in
    // it.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Runs before each test function and before each data row, so a companion picture left by one row
// cannot be found by the next.
void TestOpening::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

// The answer has to be queued first: the click runs the dialog and comes back once it is closed.
void TestOpening::open(BoardFixture& board, const QString& path) {
    board.driver().expect(ModalDriver::chooseFile(path));
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
}

void TestOpening::openingDealsTheSheet() {
    BoardFixture board;
    TForm1& form = board.form();
    const QString path = dir_->filePath("pieza.bmp");
    QVERIFY(sheetImage().save(path, "BMP"));
    // Views lying elsewhere head home before the dialog opens, and the board timer runs.
    board.freezeTiles();
    // Moved off its slot, so that its position and its destination differ when the dialog opens.
    board.place(4, QPoint(10, 300));
    // Stopped by hand, so a running timer seen from within the dialog must have been started by
    // the Open handler.
    form.Timer1()->stop();
    QPoint destinationSeen;
    bool timerRunning = false;
    // Runs while the dialog is up, which is the one moment to see the state between the press and
    // the choice. It then passes the dialog on to the usual answer. The captured locals outlive it
    // because the click below waits for the dialog.
    board.driver().expect([&](QWidget* modal) {
        destinationSeen = QPoint(form.Vista(4)->DestinyX(), form.Vista(4)->DestinyY());
        timerRunning = form.Timer1()->isActive();
        ModalDriver::chooseFile(path)(modal);
    });
    // Read before the click, since the opening deals new slots and homeSlot(4) may name another
    // place afterwards.
    const BoardPoint oldHome = form.model().homeSlot(4);
    QTest::mouseClick(form.findChild<QPushButton*>("Open"), Qt::LeftButton);
    QCOMPARE(destinationSeen, QPoint(oldHome.x, oldHome.y));
    QVERIFY(timerRunning);
    QCOMPARE(form.model().TotalVistas, 12);
    QCOMPARE(form.findChild<QLabel*>("figura")->text(), QStringLiteral("pieza.bmp"));
    // Pixel (50, 50) is the middle of a 100 x 100 tile, so its colour tells which column of the
    // sheet was cut for it. Position, home and destination must all agree: the tiles are at rest
    // in their new slots, not on their way there.
    for (int i = 1; i <= 12; ++i) {
        TAnimatedZovoZad* tile = form.Vista(i);
        QCOMPARE(tile->Bitmap().pixel(50, 50), viewColor(i));
        QCOMPARE(tile->Bitmap().size(), QSize(100, 100));
        const BoardPoint home = form.model().homeSlot(i);
        QCOMPARE(tile->pos(), QPoint(home.x, home.y));
        QCOMPARE(QPoint(tile->DestinyX(), tile->DestinyY()), tile->pos());
        QCOMPARE(int(tile->Interval()), 100);
    }
    // Reads the colour from the board as displayed, so tile 7 must really be painted and not
    // covered, beyond holding the right bitmap.
    QCOMPARE(QColor(board.pixelAt(form.Vista(7)->pos() + QPoint(50, 50))), QColor(viewColor(7)));
}

// The total grows by 12 for each opening, even of the same path: 12 after the first, 24 after the
// second.
void TestOpening::openingTheSameSheetTwiceCountsTwice() {
    BoardFixture board;
    const QString path = dir_->filePath("hoja.bmp");
    QVERIFY(sheetImage().save(path, "BMP"));
    open(board, path);
    board.freezeTiles();
    // Queued after the first opening, so that the second one uses it. Keeping the first deal
    // instead would show up in the order compared at the end.
    board.random().queue(BoardFixture::identityDeal());
    open(board, path);
    QCOMPARE(board.form().model().TotalVistas, 24);
    // The second opening drew a deal of its own.
    QCOMPARE(orden(board.form()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

void TestOpening::companionPictures_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("companions");
    QTest::addColumn<bool>("firstChanges");
    QTest::addColumn<bool>("secondChanges");
    QTest::newRow("both") << "obj.bmp" << QStringList{"objA.bmp", "objB.bmp"} << true << true;
    QTest::newRow("only A") << "obj.bmp" << QStringList{"objA.bmp"} << true << false;
    QTest::newRow("only B") << "obj.bmp" << QStringList{"objB.bmp"} << false << false;
    QTest::newRow("upper-case sheet")
        << "PIEZA7.BMP" << QStringList{"PIEZA7A.bmp", "PIEZA7B.bmp"} << true << true;
    QTest::newRow("upper-case companions are other files")
        << "PIEZA7.BMP" << QStringList{"PIEZA7A.BMP", "PIEZA7B.BMP"} << false << false;
}

void TestOpening::companionPictures() {
    QFETCH(QString, sheet);
    QFETCH(QStringList, companions);
    QFETCH(bool, firstChanges);
    QFETCH(bool, secondChanges);
    BoardFixture board;
    QVERIFY(sheetImage().save(dir_->filePath(sheet), "BMP"));
    for (const QString& name : companions)
        QVERIFY(solid(QSize(230, 60), qRgb(1, 2, 3)).save(dir_->filePath(name), "BMP"));
    auto* figura1 = board.form().findChild<PictureBox*>("Figura1");
    auto* figura2 = board.form().findChild<PictureBox*>("Figura2");
    // Copies taken before the opening; QImage compares by content, so the checks below ask whether
    // the picture differs and not whether it was set again.
    const QImage before1 = figura1->picture();
    const QImage before2 = figura2->picture();
    open(board, dir_->filePath(sheet));
    QCOMPARE(board.form().model().TotalVistas, 12);
    QCOMPARE(figura1->picture() != before1, firstChanges);
    QCOMPARE(figura2->picture() != before2, secondChanges);
    // A picture of 230 x 60 drawn from the corner covers pixel (199, 10). Centred in 97 rows it
    // would start near row 18 and leave that pixel bare.
    if (firstChanges) {
        // Shown unscaled from the corner and clipped to the 200 x 97 area.
        QCOMPARE(QColor(board.pixelAt(figura1->pos() + QPoint(199, 10))), QColor(1, 2, 3));
    }
}

void TestOpening::sheetsOfOtherSizes_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(1350, 140);
    QTest::newRow("smaller") << QSize(650, 70);
}

// Columns are 100 pixels wide whatever the sheet's size: surplus pixels are dropped and missing
// ones take the board's colour, without any scaling.
void TestOpening::sheetsOfOtherSizes() {
    QFETCH(QSize, size);
    BoardFixture board;
    const QString path = dir_->filePath("otra.bmp");
    QVERIFY(sheetImage(size).save(path, "BMP"));
    open(board, path);
    // QColor drops the alpha bits and rgb() gives them back as opaque, which is the form pixel()
    // returns for an image without alpha.
    const QRgb boardColor = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero)).rgb();
    for (int i = 1; i <= 12; ++i) {
        const QImage view = board.form().Vista(i)->Bitmap();
        // At width 650, view 7 samples column 610 and has picture there, while view 8 samples 710
        // and gets the board's colour. At width 1350 all twelve are inside.
        const bool columnInside = (i - 1) * 100 + 10 < size.width();
        QCOMPARE(view.pixel(10, 10), columnInside ? viewColor(i) : boardColor);
        // Row 95 lies below a sheet 70 high, so even views 1 to 7 show the board's colour there; a
        // sheet 140 high covers it.
        QCOMPARE(view.pixel(10, 95),
                 size.height() > 95 && columnInside ? viewColor(i) : boardColor);
    }
}

void TestOpening::badFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QByteArray bmp;
    {
        // The inner block ends the buffer's use of bmp before the rows below copy from it.
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        sheetImage().save(&buffer, "BMP");
    }
    // The bytes are a valid BMP, so the refusal can come from the extension alone, and the message
    // keeps its case as typed.
    QTest::newRow("unknown extension")
        << "hoja.Png" << bmp << "Unknown picture file extension (.Png)";
    // Empty content means that badFiles() writes no file at all; it also puts the full path in
    // place of %1.
    QTest::newRow("missing file") << "nada.bmp" << QByteArray()
                                  << "Cannot open file \"%1\". No such file or directory";
    // The headers are whole and half of the file is gone, so the error has to come from the
    // missing pixel data.
    QTest::newRow("truncated") << "corta.bmp" << bmp.left(bmp.size() / 2)
                               << "Bitmap image is not valid";
    QTest::newRow("not a bitmap") << "texto.bmp" << QByteArray("hola, esto no es un BMP")
                                  << "Bitmap image is not valid";
    // At 24 bits such a picture would need about 30 GB, against 3000 bytes present. The message
    // quotes the dimensions, so they must be judged from the header.
    QTest::newRow("header claims 100000 x 100000")
        << "enorme.bmp" << bmpHeader(100000, 100000, 3000)
        << "Bitmap image is not valid: 100000 x 100000 pixels is too large";
}

void TestOpening::badFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = dir_->filePath(name);
    if (!content.isEmpty())
        writeFile(path, content);
    BoardFixture board;
    TForm1& form = board.form();
    const QImage sheetBefore = form.findChild<PictureBox*>("Image1")->picture();
    const QImage view1Before = form.Vista(1)->Bitmap();
    // Two modal windows follow one click, answered in the order queued: the file dialog, then the
    // error box.
    board.driver().expect(ModalDriver::chooseFile(path));
    board.driver().expectAndClose();
    QTest::mouseClick(form.findChild<QPushButton*>("Open"), Qt::LeftButton);
    QCOMPARE(board.driver().texts.constLast(),
             message.contains("%1") ? message.arg(path) : message);
    QCOMPARE(board.driver().titles.constLast(), QStringLiteral("Revadiz Ivuvode"));
    // A failed load has to leave the sheet, the tiles, the file name label and the total alone, so
    // a pupil can go on with the board as it was.
    QCOMPARE(form.findChild<PictureBox*>("Image1")->picture(), sheetBefore);
    QCOMPARE(form.Vista(1)->Bitmap(), view1Before);
    QCOMPARE(form.findChild<QLabel*>("figura")->text(), QString());
    QCOMPARE(form.model().TotalVistas, 0);
    QVERIFY(!form.model().Corregido);
}

void TestOpening::notRegularFilesAreRefusedUnopened_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "pipe"
                                << "Es una tubería con nombre, no un archivo.";
    QTest::newRow("folder") << "folder"
                            << "Es una carpeta, no un archivo.";
    QTest::newRow("device") << "device"
                            << "Es un dispositivo, no un archivo.";
    QTest::newRow("dangling link") << "dangling link"
                                   << "Es un enlace a un archivo que no existe.";
}

// Calls the loader directly, without a form. The name ends in .bmp for each kind, so the extension
// gives no ground for the refusal.
void TestOpening::notRegularFilesAreRefusedUnopened() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = dir_->filePath("hoja.bmp");
    makeOther(path, kind);
    // Opening a pipe for reading blocks until something opens it for writing. The watchdog needs
    // the path to exist and must be in place before load(), or a wrong open would hang the test
    // run.
    const PipeWatchdog watchdog(path, 5s);
    QString message;
    try {
        // If nothing is thrown, message stays empty and the comparison below fails.
        PictureLoader::load(path);
    } catch (const AppError& error) {
        message = error.message();
    }
    // The two-argument arg() fills both places in one pass, so a percent sign in the path is not
    // taken for a place marker.
    QCOMPARE(message, QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

void TestOpening::pipeChosenAsSheetIsRefused() {
    const QString path = dir_->filePath("tuberia.bmp");
    makeOther(path, "pipe");
    // Declared before the board, so it is destroyed after it and still covers the form's own
    // shutdown.
    const PipeWatchdog watchdog(path, 5s);
    BoardFixture board;
    board.driver().expect(ModalDriver::chooseFile(path));
    board.driver().expectAndClose();
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
    QCOMPARE(board.driver().texts.constLast(),
             QStringLiteral("Cannot open file \"%1\". Es una tubería con nombre, no un archivo.")
                 .arg(path));
    QCOMPARE(board.form().model().TotalVistas, 0);
}

void TestOpening::pipeAsCompanionIsSkipped() {
    QVERIFY(sheetImage().save(dir_->filePath("obj.bmp"), "BMP"));
    const QString pipe = dir_->filePath("objA.bmp");
    makeOther(pipe, "pipe");
    // A good picture, so Figura2 staying unchanged cannot be blamed on this file.
    QVERIFY(solid(QSize(200, 97), qRgb(1, 2, 3)).save(dir_->filePath("objB.bmp"), "BMP"));
    const PipeWatchdog watchdog(pipe, 5s);
    BoardFixture board;
    auto* figura1 = board.form().findChild<PictureBox*>("Figura1");
    auto* figura2 = board.form().findChild<PictureBox*>("Figura2");
    const QImage before1 = figura1->picture();
    const QImage before2 = figura2->picture();
    board.driver().expect(ModalDriver::chooseFile(dir_->filePath("obj.bmp")));
    board.driver().expectAndClose(); // for an error box, were one shown
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
    // A watchdog that had fired would mean the loader got stuck on the pipe, even if the board
    // looks right afterwards.
    QVERIFY(!watchdog.fired());
    // Silent, and the first failure ends the step: B is not loaded either.
    QCOMPARE(board.driver().pending(), 1);
    QCOMPARE(board.form().model().TotalVistas, 12);
    QCOMPARE(figura1->picture(), before1);
    QCOMPARE(figura2->picture(), before2);
}

// The text in the .ico file is no icon, yet the load succeeds and sets the file name label. The
// error comes later, when the sheet is to be cut, so the opening stops halfway: name and deal are
// new, total and tiles are old.
void TestOpening::iconLoadsButCannotBeCut() {
    const QString path = dir_->filePath("icono.ico");
    writeFile(path, "not decoded");
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    const QImage view1Before = form.Vista(1)->Bitmap();
    // Taken before the click, as the queued identity deal replaces the order in the model.
    const QList<int> ordenBefore = orden(form);
    board.random().queue(BoardFixture::identityDeal());
    board.driver().expect(ModalDriver::chooseFile(path));
    board.driver().expectAndClose();
    QTest::mouseClick(form.findChild<QPushButton*>("Open"), Qt::LeftButton);
    QCOMPARE(board.driver().texts.constLast(),
             QStringLiteral("Can only modify an image if it contains a bitmap"));
    QCOMPARE(form.findChild<QLabel*>("figura")->text(), QStringLiteral("icono.ico"));
    QCOMPARE(form.model().TotalVistas, 0);
    QCOMPARE(form.Vista(1)->Bitmap(), view1Before);
    // The new shuffle was drawn, but the tiles still head for the slots given before the dialog.
    QCOMPARE(orden(form), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    int stillOld = 0;
    for (int i = 1; i <= 12; ++i) {
        // Views count from 1 and the list from 0, hence i - 1; casillas() turns the old slot
        // number into the place where the tile should still be heading.
        const BoardPoint h = BoardModel::casillas(ordenBefore[i - 1]);
        stillOld +=
            QPoint(form.Vista(i)->DestinyX(), form.Vista(i)->DestinyY()) == QPoint(h.x, h.y);
    }
    QCOMPARE(stillOld, 12);
}

// Closing the file dialog without a choice still makes a corrected board playable again: the flag
// is cleared and the tiles get their mouse handler back. It adds nothing to TotalVistas, which
// stays at 12.
void TestOpening::cancelRearmsCorrection() {
    BoardFixture board;
    TForm1& form = board.form();
    const QString path = dir_->filePath("hoja.bmp");
    QVERIFY(sheetImage().save(path, "BMP"));
    open(board, path);
    board.freezeTiles();
    board.place(3, QPoint(104, 136));
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    QCOMPARE(form.model().Aciertos, 1);
    board.driver().expectAndClose();
    QTest::mouseClick(form.findChild<QPushButton*>("Open"), Qt::LeftButton);
    QVERIFY(!form.model().Corregido);
    QVERIFY(form.Vista(3)->OnMouseMove);
    board.freezeTiles();
    board.place(3, QPoint(104, 136));
    board.place(4, QPoint(208, 136));
    QTest::mouseClick(form.findChild<QPushButton*>("Correct"), Qt::LeftButton);
    // Hits add up over corrections: 1 from the first, then views 3 and 4 on their squares give 2
    // more, so 3.
    QCOMPARE(form.model().Aciertos, 3);
    QCOMPARE(form.model().TotalVistas, 12);
}

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
