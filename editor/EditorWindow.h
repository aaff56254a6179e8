#pragma once

#include "EditorModel.h"
#include "SheetCheck.h"

#include <QMainWindow>
#include <QThreadPool>
#include <QUndoStack>

#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class SheetKeeper;

namespace Ui {
class EditorWindow;
}

// The block model editor: the two objects of a sheet painted layer by layer, the sheet the pupil
// would get shown beside them on every change with a 3D view of the object, the model saved as
// text and the sheet as its three pictures, and a try of the sheet in the pupil's program.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // Changes kept for undo: a long session must not grow without end.
    static constexpr int UndoSteps = 200;

    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens a model file. One with a fault keeps what comes before it, says where it is, and
    // opens unsaved and unnamed, so that the part never replaces the whole file; a surface file
    // or anything but a regular file is refused with the reason.
    void openModel(const QString& path);
    const EditorModel& model() const { return model_; }
    QString modelPath() const { return path_; }
    QString sheetPath() const;
    // The kind of cell that painting puts down, 0 to 5 as the number keys.
    int kind() const;
    // Whether the preview and the messages show the model as it is now.
    bool previewCurrent() const { return !checking_; }
    const QUndoStack& history() const { return undo_; }

signals:
    void previewShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectFileActions();
    void connectEditActions();
    void connectTools();
    void connectParts();

    void paintCell(const CellPlace& place, bool newStroke);
    // One undo step that replaces the model, showing the object and layer it is about.
    void apply(const EditorModel& after, const QString& text, int layer = -1);
    void showPlace(const CellPlace& shown);
    void showObject(int object);
    void showLayer(int layer);
    void changed();
    void startCheck();
    void checked(const SheetCheck& check);
    void showMessages(const SheetCheck& check);

    void newModel();
    void openClick();
    void refuseOpen(const QString& path, const QString& why);
    bool saveModel();
    bool saveModelAs();
    bool saveModelTo(const QString& path);
    // Whether the work in hand may go: saved, or the teacher chose to save or drop it.
    bool mayDiscard();
    QString sheetName() const;
    int object() const;

    std::unique_ptr<Ui::EditorWindow> ui_;
    EditorModel model_;
    QUndoStack undo_;
    QString path_;
    QString folder_;    // where the model dialogs start
    QString suggested_; // the name they suggest when the model has none
    QStringList loadNotes_;
    std::optional<CellPlace> loadCell_;
    std::array<int, EditorModel::Objects> layerOf_{}; // each tab keeps its own layer
    int stroke_ = 0;
    QButtonGroup* kinds_;
    SheetKeeper* keeper_;
    bool checking_ = false;
    bool stale_ = false; // the model changed while its sheet was being made
    // Makes the sheet for the preview away from the window's thread; last, so that it is the
    // first to go and waits for a sheet under way.
    QThreadPool pool_;
};
