#pragma once

#include "editor/EditorWindow.h"

#include "sheets/SheetMaker.h"

#include <QList>
#include <QPoint>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class LayerGrid;
class QAction;

// The editor's real window, shown, driven by pointer and keys through the window, with a folder
// of the test's own.
class EditorFixture {
public:
    // Makes and shows a new window; false when it does not come up.
    bool start();
    void stop();

    EditorWindow* window() const { return window_.get(); }
    QString folder() const { return dir_->path(); }
    QString path(const QString& name) const { return dir_->filePath(name); }
    LayerGrid* grid() const;
    // The preview and the messages are made apart from the window: wait for the latest.
    bool settled() const;
    QString messages() const;
    const std::optional<SheetMaker::Sheet>& preview() const;
    QAction* action(const char* name) const;
    // Presses on the first cell (column, row), carries the button over the rest and lets go
    // there.
    void drag(const QList<QPoint>& cells) const;
    void keys(const QList<int>& keys) const;
    void keySequence(const QKeySequence& keys) const;
    void chooseTab(int index) const;
    // Types text letter by letter into the widget, accents included.
    static void type(QWidget* widget, const QString& text);

    static QByteArray contents(const QString& path);
    static void writeFile(const QString& path, const QByteArray& bytes);

private:
    QPoint cellPoint(QPoint cell) const;

    std::unique_ptr<EditorWindow> window_;
    std::unique_ptr<QTemporaryDir> dir_;
};
