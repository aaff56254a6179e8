#pragma once

#include "EditorModel.h"

#include "sheets/SheetMaker.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

// What the editor makes of a model beyond the model file: the sheet saved as its three pictures,
// the worksheet printed or exported as PDF, and the sheet tried in the pupil's program. Nothing
// is kept that would mislead the pupil: twin views of two objects, one object unless the teacher
// agrees.
class SheetKeeper : public QObject {
    Q_OBJECT

public:
    explicit SheetKeeper(QWidget* window);

    // Asks where, then saves the sheet; false when cancelled or refused.
    bool save(const EditorModel& model, const QString& name);
    void print(const EditorModel& model, const QString& name);
    void exportPdf(const EditorModel& model, const QString& name);
    // Opens the sheet in the pupil's program, saved again first under the same name when the
    // model changed since.
    void tryOut(const EditorModel& model, const QString& name);
    // A new model: its sheet is still to be named.
    void forget();
    QString sheetPath() const { return sheetPath_; }

signals:
    void told(const QString& message);

private:
    std::optional<SheetMaker::Sheet> sheetToKeep(const EditorModel& model, const QString& action);
    bool write(const SheetMaker::Sheet& sheet, const EditorModel& model, const QString& path);

    QWidget* window_;
    QString sheetPath_;
    std::optional<EditorModel> sheetModel_; // what the saved sheet was made from
};
