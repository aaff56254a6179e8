/*
 * Sets up a main window on empty test settings and gives tests a pointer, tile control and sheets
 * to open. The constructor's order matters: the answer to the start-up dialog is queued and test
 * storage switched on before the window is made. Pointer events go to the native window, which
 * exists once the form has been shown, while glide() and place() act on the tiles directly.
 */
#include "BoardFixture.h"

#include "app/AppConstants.h"
#include "model/SheetFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

BoardFixture::BoardFixture(Settings settings) {
    driver_.expectAndClose();
    QGuiApplication::setApplicationDisplayName(AppConstants::ApplicationTitle);
    // Settings and user data go to a test folder and start empty: nothing of a developer's own
    // runs leaks in, nothing of a test leaks out.
    QStandardPaths::setTestModeEnabled(true);
    if (settings == FreshSettings) {
        QSettings().clear();
        QFile::remove(SheetFiles::recordFilePath());
    }
    form_ = std::make_unique<TForm1>(random_);
    form_->show();
    // A window that is never exposed only brings a warning here; the fixture is still built.
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qWarning("BoardFixture: the main window was never exposed");
}

void BoardFixture::freezeTiles() {
    for (int i = 1; i <= 12; ++i)
        form_->Vista(i)->setInterval(0);
}

bool BoardFixture::glide(int i) {
    TAnimatedZovoZad* tile = form_->Vista(i);
    const QPoint destination(tile->DestinyX(), tile->DestinyY());
    // Ticks the tile directly instead of waiting for its timer. A tile already at rest takes no
    // step, and one that arrives on the last step still counts, as the position is compared again
    // afterwards.
    for (int step = 0; step < 1000 && tile->pos() != destination; ++step)
        tile->TimerTick();
    return tile->pos() == destination;
}

void BoardFixture::place(int i, QPoint p) {
    form_->Vista(i)->move(p);
}

QPoint BoardFixture::centreOf(int i) const {
    return form_->Vista(i)->pos() + QPoint(50, 50);
}

void BoardFixture::press(QPoint p) {
    QTest::mousePress(window(), Qt::LeftButton, {}, p);
}

void BoardFixture::moveTo(QPoint p) {
    QTest::mouseMove(window(), p);
}

void BoardFixture::release(QPoint p) {
    QTest::mouseRelease(window(), Qt::LeftButton, {}, p);
}

void BoardFixture::hover(QPoint p) {
    // The same call as in moveTo(); whether it drags or hovers depends on a press() before it.
    QTest::mouseMove(window(), p);
}

QRgb BoardFixture::pixelAt(QPoint p) const {
    // Paints the form into an image rather than reading the screen, so windows lying over it do
    // not matter.
    return form_->grab().toImage().pixel(p);
}

void BoardFixture::drag(int i, const QList<QPoint>& corners) {
    // The pointer keeps this distance from the tile's corner throughout: a corner of (100, 0)
    // sends it to (150, 50). The list needs at least one corner, since the last is where the
    // button is released.
    const QPoint grip(50, 50);
    press(form_->Vista(i)->pos() + grip);
    for (const QPoint& c : corners)
        moveTo(c + grip);
    release(corners.last() + grip);
}

QString BoardFixture::writePlainSheet(const QString& folder, bool twins) {
    QImage strip(BoardModel::SheetWidth, BoardModel::SheetHeight, QImage::Format_RGB32);
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        // The shade alone sets a view's colours, so with twins view 7 comes out as view 6, at
        // (120, 135, 42) off the diagonal. The highest shade, 12, gives (240, 15, 84), still
        // within a byte.
        const int shade = twins && i == 7 ? 6 : i;
        for (int y = 0; y < BoardModel::ViewSize; ++y)
            for (int x = 0; x < BoardModel::ViewSize; ++x)
                strip.setPixel((i - 1) * BoardModel::ViewSize + x, y,
                               qRgb(20 * shade, 255 - 20 * shade, x == y ? 0 : 7 * shade));
    }
    const QString path = folder + QStringLiteral("/hoja.bmp");
    strip.save(path, "BMP");
    return path;
}

void BoardFixture::open(const QString& sheet) {
    // Queued before the click, which is what brings up the file dialog.
    driver_.expect(ModalDriver::chooseFile(sheet));
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Open")), Qt::LeftButton);
}
