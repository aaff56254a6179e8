/*
 * Exercises the main window from the dialog its constructor opens through layout, tile stacking,
 * the help button and error reporting, along with the cutting of a sheet into numbered square
 * views. Most tests build a BoardFixture, reach the form through it and compare widget state or
 * rendered pixels. Tests that read rendered tiles call freezeTiles before they look. Modal dialogs
 * are answered by callbacks queued on a ModalDriver; a modal call returns only once its dialog
 * closes, so a callback has to be queued before the code that opens the dialog.
 */
#include "board/PruZovoZad.h"
#include "board/SheetCutter.h"
#include "controls/TAnimatedZovoZad.h"
#include "dialogs/ZovoZadAbout.h"
#include "platform/BoardPanel.h"
#include "platform/ErrorGuard.h"
#include "platform/Gauge.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"

#include "BoardFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// QColor::fromRgb ignores the alpha byte of the constant and rgb() returns an opaque value, the
// form in which QImage::pixel reports an RGB32 pixel. Without this step a constant with zero alpha
// could not compare equal.
const QRgb kBoard = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero)).rgb();

QImage solid(QRgb color) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void informationDialogComesFirstAndModal();
    void boardAfterStartUp();
    void layoutMatchesTheTables();
    void tilesShowTheirOwnNumberedView();
    void viewsShareTheSheetAndOutliveIt();
    void viewsBeyondTheSheetShowTheBoard();
    void higherTileIsDrawnAboveLowerTile();
    void visiblePanelHidesATileOnItsSquare();
    void helpButtonShowsANewDialogEachTime();
    void errorInAHandlerIsShownAndTheProgramGoesOn();
};

void TestStartup::informationDialogComesFirstAndModal() {
    ModalDriver driver;
    // Both flags start at the value that fails the test, so a callback that never runs is noticed
    // too.
    bool mainWindowVisible = true;
    bool isAboutBox = false;
    driver.expect([&](QWidget* modal) {
        isAboutBox = qobject_cast<TAboutBox*>(modal) != nullptr && modal->isModal();
        // Cleared, then set again by any visible TForm1, so it records the state while the dialog
        // is still up.
        mainWindowVisible = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            mainWindowVisible |= qobject_cast<TForm1*>(w) && w->isVisible();
        ModalDriver::close(modal);
    });
    ScriptedRandom random;
    // The dialog opens and is answered inside this constructor, so the driver must already hold
    // its callback here.
    TForm1 form(random);
    QCOMPARE(driver.titles, QStringList{QStringLiteral("Información")});
    QVERIFY(isAboutBox);
    QVERIFY(!mainWindowVisible);
    QVERIFY(!form.isVisible());
}

void TestStartup::boardAfterStartUp() {
    BoardFixture board;
    TForm1& form = board.form();
    for (int i = 1; i <= 12; ++i) {
        TAnimatedZovoZad* tile = form.Vista(i);
        const BoardPoint home = BoardModel::casillas(BoardFixture::fixedSlot(i));
        QCOMPARE(tile->pos(), QPoint(home.x, home.y));
        // Destination and position agree, so no tile starts with a way still to go.
        QCOMPARE(QPoint(tile->DestinyX(), tile->DestinyY()), tile->pos());
        QCOMPARE(tile->NumVista(), i);
        QCOMPARE(int(tile->Interval()), 100);
        QVERIFY(tile->isVisible());
        QVERIFY(form.Panel(i)->isVisible());
        QCOMPARE(form.Panel(i)->color(), QColor(kBoard));
        QVERIFY(!form.RedFrame(i)->isVisible());
    }
    QCOMPARE(form.findChild<QLabel*>("Contador")->text(), QStringLiteral("o"));
    QCOMPARE(form.findChild<Gauge*>("Gauge1")->progress(), 0);
    QCOMPARE(form.findChild<QLabel*>("figura")->text(), QString());
    QCOMPARE(form.model().Aciertos, 0);
    QCOMPARE(form.model().TotalVistas, 0);
    QVERIFY(!form.model().Corregido);
    QVERIFY(form.Timer1()->isActive());
    QCOMPARE(form.Timer1()->interval(), 2000);
    QCOMPARE(form.windowTitle(), QStringLiteral("Revadiz Ivuvode"));
    QCOMPARE(form.size(), QSize(793, 568));
    // For a window, focusWidget() names the child that has the focus or would get it on
    // activation, so the check does not need an active window.
    QCOMPARE(form.focusWidget(), form.findChild<QPushButton*>("Open"));
}

void TestStartup::layoutMatchesTheTables() {
    BoardFixture board;
    TForm1& form = board.form();
    for (int k = 1; k <= 12; ++k) {
        const BoardPoint corner = BoardModel::posPaneles(k);
        QCOMPARE(form.Panel(k)->geometry(), QRect(corner.x, corner.y, 100, 100));
        // QRect::contains accepts shared edges: the frame may be as large as its panel or larger,
        // but may not cut into it.
        QVERIFY(form.RedFrame(k)->geometry().contains(form.Panel(k)->geometry()));
    }
    const QStringList buttons{"Open", "Correct", "BitBtn2", "BitBtn3", "Op1", "BitBtn1"};
    const QStringList captions{"&Abrir", "&Corregir vistas", "&Deshacer",
                               "&Datos", "Enviar",           "&Ayuda"};
    for (int b = 0; b < buttons.size(); ++b) {
        auto* button = form.findChild<QPushButton*>(buttons[b]);
        QCOMPARE(button->text(), captions[b]);
        QCOMPARE(button->height(), 27);
        QVERIFY(!button->icon().isNull());
    }
    // Tab order: Abrir, Corregir, Ayuda, Deshacer, Enviar, Datos.
    QStringList chain;
    QWidget* w = form.findChild<QPushButton*>("Open");
    // The loop's own step moves off the button just recorded; without it the inner loop would stop
    // at the same button six times. The inner loop passes over widgets in the chain that the Tab
    // key skips, such as labels.
    for (int step = 0; step < 6; ++step, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        chain << w->objectName();
    }
    QCOMPARE(chain, QStringList({"Open", "Correct", "BitBtn1", "BitBtn2", "Op1", "BitBtn3"}));
    QCOMPARE(form.findChild<PictureBox*>("Figura1")->picture().size(), QSize(135, 100));
    QCOMPARE(form.findChild<PictureBox*>("Figura2")->picture().size(), QSize(198, 100));
    QCOMPARE(form.findChild<PictureBox*>("Image1")->picture().size(),
             QSize(BoardModel::SheetWidth, BoardModel::SheetHeight));
    // The counter's right edge stays at 548.
    QCOMPARE(form.findChild<QLabel*>("Contador")->geometry().right() + 1, 548);
}

void TestStartup::tilesShowTheirOwnNumberedView() {
    BoardFixture board;
    board.freezeTiles();
    const QImage sheet = board.form().findChild<PictureBox*>("Image1")->picture();
    const QImage shown = board.form().grab().toImage();
    for (int i = 1; i <= 12; ++i) {
        const QPoint at = board.form().Vista(i)->pos();
        const QImage expected = SheetCutter::cutView(sheet, i);
        // QImage comparison also fails on differing formats, so both sides are brought to RGB32
        // and only the pixels decide.
        QCOMPARE(shown.copy(QRect(at, QSize(100, 100))).convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // Yellow numeral, raised edge: white top-left, grey bottom-right.
        QCOMPARE(expected.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(expected.pixel(99, 99), qRgb(128, 128, 128));
    }
}

namespace {

// Gives each column its own colour so that a cut at the wrong place shows. Red repeats every 256
// columns and blue counts the repeats: column 1100 has red 76 and blue 160, while column 76 has
// red 76 and blue 0. Green is the row.
QImage gradientSheet(int width, QImage::Format format) {
    QImage sheet(width, 100, format);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, qRgb(x % 256, y, (x / 256) * 40));
    return sheet;
}

} // namespace

void TestStartup::viewsShareTheSheetAndOutliveIt() {
    QImage view;
    QImage expected;
    {
        // The sheet lives only in this block, so the comparison after it fails or reads freed
        // memory unless the view keeps the pixels alive itself.
        const QImage sheet = gradientSheet(1200, QImage::Format_RGB32);
        view = SheetCutter::cutView(sheet, 12);
        // QImage::copy makes a separate set of pixels, so the expected picture does not depend on
        // the sheet's lifetime either.
        expected = sheet.copy(1100, 0, 100, 100);
        // No second copy of the pixels.
        QCOMPARE(view.constBits(), sheet.constScanLine(0) + 1100 * 4);
    }
    // The sheet is gone; its pixels live on in the view.
    QCOMPARE(view, expected);
    const QImage sheet = gradientSheet(1200, QImage::Format_RGB32);
    QImage drawnOn = SheetCutter::cutView(sheet, 1);
    // Writing to a view must give it its own pixels first: the sheet's corner stays black, as the
    // gradient made it.
    drawnOn.setPixel(0, 0, qRgb(255, 0, 0));
    QCOMPARE(sheet.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(drawnOn.pixel(0, 0), qRgb(255, 0, 0));
}

void TestStartup::viewsBeyondTheSheetShowTheBoard() {
    // A short strip: view 3 has half a square of pixels; a sheet with transparency is drawn over
    // the board colour. Both are copies.
    const QImage shortSheet = gradientSheet(250, QImage::Format_RGB32);
    // View 3 covers columns 200 to 299, but the sheet ends at 249. Column 49 of the view is the
    // last one from the sheet and column 50 the first filled with the board colour.
    const QImage view = SheetCutter::cutView(shortSheet, 3);
    QCOMPARE(view.pixel(49, 50), shortSheet.pixel(249, 50));
    QCOMPARE(view.pixel(50, 50), kBoard);
    QImage clear(1200, 100, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QCOMPARE(SheetCutter::cutView(clear, 5).pixel(10, 10), kBoard);
}

void TestStartup::higherTileIsDrawnAboveLowerTile() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    form.Vista(11)->setBitmap(solid(qRgb(255, 0, 0)));
    form.Vista(12)->setBitmap(solid(qRgb(0, 0, 255)));
    board.place(11, QPoint(520, 250));
    board.place(12, QPoint(560, 280));
    // Tile 11 covers x 520 to 619 and y 250 to 349, tile 12 x 560 to 659 and y 280 to 379. Point
    // (600, 320) lies in both, (530, 260) in tile 11 alone.
    QCOMPARE(board.pixelAt(QPoint(600, 320)), qRgb(0, 0, 255));
    QCOMPARE(board.pixelAt(QPoint(530, 260)), qRgb(255, 0, 0));
    // The other way round the lower number stays underneath.
    board.place(12, QPoint(520, 250));
    board.place(11, QPoint(560, 280));
    // This point lies in both tiles again. Tile 11 was placed last and is still covered, so the
    // number decides the stacking and not the order of moves.
    QCOMPARE(board.pixelAt(QPoint(590, 300)), qRgb(0, 0, 255));
}

void TestStartup::visiblePanelHidesATileOnItsSquare() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    form.Vista(5)->setBitmap(solid(qRgb(255, 0, 0)));
    const QPoint start = form.Vista(5)->pos();
    // Carry view 5 with the mouse onto square 9.
    const QPoint grip = start + QPoint(50, 50);
    board.press(grip);
    // Square 9 has its corner at (248, 360). Adding the grip's offset of 50 each way makes the
    // tile's corner, not the pointer, land on that corner.
    const QPoint target(248 + 50, 360 + 50);
    board.moveTo((grip + target) / 2);
    board.moveTo(target);
    QCOMPARE(form.Vista(5)->pos(), QPoint(248, 360));
    QCOMPARE(board.pixelAt(target), kBoard);
    // The mouse button is still down here. Hiding the panel uncovers the tile at the same pixel,
    // which shows that it lay beneath the panel and had not vanished.
    form.Panel(9)->hide();
    QCOMPARE(board.pixelAt(target), qRgb(255, 0, 0));
    board.release(target);
}

void TestStartup::helpButtonShowsANewDialogEachTime() {
    BoardFixture board;
    QList<QPointer<QWidget>> seen;
    // Each display checks that the memo lacks the added line and then adds it. A dialog that was
    // kept and shown again would fail the check on the second click.
    const auto typeAndClose = [&](QWidget* modal) {
        seen << modal;
        auto* memo = modal->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo);
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Funcionamiento del programa:")));
        QVERIFY(!memo->toPlainText().contains(QStringLiteral("escrito por el alumno")));
        memo->appendPlainText(QStringLiteral("escrito por el alumno"));
        QTest::keyClick(modal, Qt::Key_Escape);
    };
    board.driver().expect(typeAndClose);
    board.driver().expect(typeAndClose);
    auto* help = board.form().findChild<QPushButton*>("BitBtn1");
    QTest::mouseClick(help, Qt::LeftButton);
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(seen.size(), 2);
    // Each display's instance is gone once it closes.
    QVERIFY(seen[0].isNull());
    QVERIFY(seen[1].isNull());
}

void TestStartup::errorInAHandlerIsShownAndTheProgramGoesOn() {
    // A picture that holds no bitmap cannot be cut: the guard shows why, and the caller goes on.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Revadiz Ivuvode"));
    ModalDriver driver;
    driver.expectAndClose();
    int reached = 0;
    // The first increment runs and the second does not, so a final count of 1 shows that the error
    // left the body at cutView, while run itself returned normally with false.
    const bool ok = ErrorGuard::run(nullptr, [&] {
        ++reached;
        SheetCutter::cutView(QImage(), 1);
        ++reached;
    });
    QVERIFY(!ok);
    QCOMPARE(reached, 1);
    QCOMPARE(driver.titles, QStringList{QStringLiteral("Revadiz Ivuvode")});
    QCOMPARE(driver.texts,
             QStringList{QStringLiteral("Can only modify an image if it contains a bitmap")});
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
