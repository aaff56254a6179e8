/*
 * Gives each test a fresh editor window and temporary folder, and drives the window with pointer
 * and key events. start() has to succeed before the helpers that reach into the window are used,
 * and stop() throws both away. What the editor works out in the background is read only after
 * settled() has run the event loop until the preview is current.
 */
#include "EditorFixture.h"

#include "editor/LayerGrid.h"
#include "editor/SheetPreview.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

bool EditorFixture::start() {
    dir_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<EditorWindow>();
    window_->show();
    return QTest::qWaitForWindowExposed(window_.get()) && settled();
}

void EditorFixture::stop() {
    window_.reset();
    dir_.reset();
}

LayerGrid* EditorFixture::grid() const {
    return window_->findChild<LayerGrid*>(QStringLiteral("grid"));
}

bool EditorFixture::settled() const {
    // The event loop runs while waiting, for at most ten seconds; false means the preview was
    // still out of date then.
    return QTest::qWaitFor([this] { return window_->previewCurrent(); }, 10000);
}

QString EditorFixture::messages() const {
    return settled() ? window_->findChild<QLabel*>(QStringLiteral("messages"))->text()
                     : QStringLiteral("(the preview never settled)");
}

const std::optional<SheetMaker::Sheet>& EditorFixture::preview() const {
    settled();
    return window_->findChild<SheetPreview*>()->sheet();
}

QAction* EditorFixture::action(const char* name) const {
    return window_->findChild<QAction*>(QString::fromLatin1(name));
}

QPoint EditorFixture::cellPoint(QPoint cell) const {
    // The events go to the top-level window, so the cell's centre is turned from grid into window
    // coordinates.
    return grid()->mapTo(window_.get(), grid()->cellRect(cell).center());
}

void EditorFixture::drag(const QList<QPoint>& cells) const {
    QWindow* w = window_->windowHandle();
    // The list must hold at least one cell. With exactly one, mid(1) is empty and the drag is a
    // plain click.
    QTest::mousePress(w, Qt::LeftButton, {}, cellPoint(cells[0]));
    for (const QPoint& cell : cells.mid(1))
        QTest::mouseMove(w, cellPoint(cell));
    QTest::mouseRelease(w, Qt::LeftButton, {}, cellPoint(cells.last()));
}

void EditorFixture::keys(const QList<int>& list) const {
    grid()->setFocus();
    for (const int key : list)
        QTest::keyClick(window_->windowHandle(), Qt::Key(key));
}

void EditorFixture::keySequence(const QKeySequence& keys) const {
    QTest::keySequence(window_->windowHandle(), keys);
}

void EditorFixture::chooseTab(int index) const {
    auto* tabs = window_->findChild<QTabBar*>(QStringLiteral("objects"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void EditorFixture::type(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (const QChar c : text) {
        // The key code is 0 and only the text counts, so letters such as ó need no key of their
        // own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

QByteArray EditorFixture::contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers check existence apart where it
    // matters.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void EditorFixture::writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
