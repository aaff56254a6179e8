#pragma once

#include "EditorModel.h"
#include "SheetCheck.h"

#include <QMainWindow>
#include <QStringList>
#include <QThreadPool>
#include <QUndoStack>

#include <optional>

class LayerGrid;
class QButtonGroup;
class QFileDialog;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabBar;
class SheetPreview;

// The block model editor: the two objects of a sheet painted layer by layer, the sheet the pupil
// would get shown beside them on every change, the model saved as text and the sheet as its
// three pictures, and a try of the sheet in the pupil's program.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // Opens a model file; one with a fault keeps what comes before it and says where it is.
    void openModel(const QString& path);
    const EditorModel& model() const { return model_; }
    QString modelPath() const { return path_; }
    QString sheetPath() const { return sheetPath_; }
    // The kind of cell that painting puts down, 0 to 5 as the number keys.
    int kind() const;
    // Whether the preview and the messages show the model as it is now.
    bool previewCurrent() const { return !checking_; }

signals:
    void previewShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    QWidget* buildEditing();
    QWidget* buildPalette();
    void connectParts();

    void paintCell(const CellPlace& place, bool newStroke);
    void showObject(int object);
    void showLayer(int layer);
    void changed();
    void startCheck();
    void checked(const SheetCheck& check);
    void showMessages(const SheetCheck& check);

    void openClick();
    bool saveModel();
    bool saveModelAs();
    bool saveModelTo(const QString& path);
    // The sheet as it stands, when nothing stops it from being kept; otherwise says why.
    std::optional<SheetMaker::Sheet> sheetToKeep(const QString& action);
    bool saveSheet();
    void printSheet();
    void tryOut();
    // Whether the work in hand may go: saved, or the teacher chose to save or drop it.
    bool mayDiscard();
    QString askFile(QFileDialog& dialog, const QString& folder, const QString& suggested);
    QString sheetName() const;

    EditorModel model_;
    QUndoStack undo_;
    QString path_;
    QString sheetPath_;
    std::optional<EditorModel> sheetModel_; // what the saved sheet was made from
    QStringList loadNotes_;
    std::optional<CellPlace> loadCell_;
    int stroke_ = 0;

    LayerGrid* grid_;
    QTabBar* objects_;
    QSpinBox* layer_;
    QLineEdit* title_;
    QButtonGroup* kinds_;
    SheetPreview* preview_;
    QLabel* messages_;
    bool checking_ = false;
    bool stale_ = false; // the model changed while its sheet was being made
    // Makes the sheet for the preview away from the window's thread; last, so that it is the
    // first to go and waits for a sheet under way.
    QThreadPool pool_;
};
