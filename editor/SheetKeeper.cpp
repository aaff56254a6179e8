/*
 * Saves, exports, prints and tries out the sheet of the editor's objects. Each action first gets
 * its sheet from sheetToKeep(), which tells the user itself why there is none, so the callers just
 * stop. A successful write remembers the path and the model it came from; tryOut() compares that
 * model with the current one to know whether the file must be written again.
 */
#include "SheetKeeper.h"

#include "FileDialogs.h"
#include "PrintedSheet.h"
#include "SheetCheck.h"

#include "model/SheetFiles.h"
#include "sheets/SheetRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kPupilProgram = QStringLiteral("revadiz-ivuvode");

// The pupil's program beside the editor, as installed and in the build tree, else on PATH.
QString pupilProgram() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + kPupilProgram;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(kPupilProgram);
}

// The title of the first object serves for the whole sheet, and the name stands in when it is
// empty.
QString titleOf(const EditorModel& model, const QString& name) {
    return model.title(0).isEmpty() ? name : model.title(0);
}

void paintPages(QPrinter& printer, const Worksheet& worksheet) {
    QPainter painter(&printer);
    // Dots per inch over 25.4 are dots per millimetre: at 254 dots per inch that is 10, so one
    // worksheet unit takes 10 / UnitsPerMm dots.
    const double perUnit = printer.resolution() / (25.4 * Worksheet::UnitsPerMm);
    painter.scale(perUnit, perUnit);
    worksheet.paint(painter, Worksheet::Page::Pupil);
    printer.newPage();
    worksheet.paint(painter, Worksheet::Page::Answers);
}

} // namespace

SheetKeeper::SheetKeeper(QWidget* window) : QObject(window), window_(window) {}

// Path and model go together: with both gone, the next tryOut() saves anew and asks for a name.
void SheetKeeper::forget() {
    sheetPath_.clear();
    sheetModel_.reset();
}

std::optional<SheetMaker::Sheet> SheetKeeper::sheetToKeep(const EditorModel& model,
                                                          const QString& action) {
    const SheetCheck check = SheetCheck::of(model);
    if (!check.sheet) {
        QMessageBox::warning(window_, action,
                             tr("No se puede hacer la hoja: %1").arg(check.faults.join(' ')));
        return std::nullopt;
    }
    // As in the library: two objects whose views repeat would make a sheet that cannot be graded
    // fairly. A single object always repeats views, and the teacher is asked about that instead.
    if (!check.oneObject && !check.twins.isEmpty()) {
        const auto [a, b] = check.twins.first();
        QMessageBox::warning(window_, action,
                             tr("No se guarda la hoja: %1. El alumnado no podría distinguirlas.")
                                 .arg(SheetRules::twin(a, b)));
        return std::nullopt;
    }
    // No is the default button, and anything but a clear Yes keeps the sheet from being made.
    if (check.oneObject &&
        QMessageBox::question(window_, action,
                              tr("La hoja tendría un solo objeto y sus dos cruces repetirían "
                                 "vistas: el alumnado no podría distinguirlas. ¿Guardarla así?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return std::nullopt;
    return check.sheet;
}

bool SheetKeeper::save(const EditorModel& model, const QString& name) {
    const QString action = tr("Guardar hoja");
    const auto sheet = sheetToKeep(model, action);
    if (!sheet)
        return false;
    const QString path = FileDialogs::askSheet(window_, action, SheetFiles::teachersFolder(),
                                               name + QStringLiteral(".bmp"));
    // An empty path ends the save without a message and reports false, which also stops a tryOut()
    // that asked for it.
    return !path.isEmpty() && write(*sheet, model, path);
}

bool SheetKeeper::write(const SheetMaker::Sheet& sheet, const EditorModel& model,
                        const QString& path) {
    const QFileInfo info(path);
    try {
        // The writer takes a folder and a name without its last extension: hoja.v2.bmp is passed
        // as hoja.v2.
        SheetMaker::write(sheet, info.absolutePath(), info.completeBaseName());
    } catch (const std::exception& error) {
        QMessageBox::critical(window_, tr("Guardar hoja"), QString::fromUtf8(error.what()));
        return false;
    }
    // Set only after the write has succeeded, so a failed one leaves the last good path and model
    // in place.
    sheetPath_ = path;
    sheetModel_ = model;
    emit told(tr("Hoja guardada en %1").arg(sheetPath_));
    return true;
}

void SheetKeeper::exportPdf(const EditorModel& model, const QString& name) {
    const QString action = tr("Exportar PDF");
    const auto sheet = sheetToKeep(model, action);
    if (!sheet)
        return;
    const QString path = FileDialogs::askSave(
        window_, {action, tr("Fichas para imprimir (*.pdf)"), QStringLiteral("pdf")},
        SheetFiles::teachersFolder(), name + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    try {
        // An export leaves sheetPath_ and sheetModel_ alone, as the pupil's program is started
        // with the saved sheet and not with the PDF.
        PrintedSheet::of(model, *sheet, titleOf(model, name)).write(path);
    } catch (const std::exception& error) {
        QMessageBox::critical(window_, action, QString::fromUtf8(error.what()));
        return;
    }
    emit told(tr("Ficha guardada en %1").arg(path));
}

void SheetKeeper::print(const EditorModel& model, const QString& name) {
    const auto sheet = sheetToKeep(model, tr("Imprimir"));
    if (!sheet)
        return;
    const QString title = titleOf(model, name);
    // Must outlive the dialog: the slot below holds it by reference and paints from it whenever
    // the preview asks, which can be more than once.
    const Worksheet worksheet = PrintedSheet::of(model, *sheet, title);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true); // the worksheet keeps its own margins
    printer.setDocName(title);
    QPrintPreviewDialog dialog(&printer, window_);
    dialog.setWindowTitle(tr("Imprimir la ficha"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* to) { paintPages(*to, worksheet); });
    dialog.exec();
}

void SheetKeeper::tryOut(const EditorModel& model, const QString& name) {
    // Before the first save sheetModel_ is empty and so differs from any model. When the two are
    // equal, the saved file is used as it is, with no new check or question.
    if (sheetModel_ != model) {
        // The name chosen before serves again; only a first try asks for one.
        const bool saved = sheetPath_.isEmpty() ? save(model, name) : [&] {
            const auto sheet = sheetToKeep(model, tr("Probar"));
            // Writes to the same path as before without asking, but only once the changed model
            // has passed the checks.
            return sheet && write(*sheet, model, sheetPath_);
        }();
        if (!saved)
            return;
    }
    // Looked up after the save, so the sheet stays on disk even when the program cannot be found.
    const QString program = pupilProgram();
    // Started detached, the pupil's program runs on its own and the editor does not wait for it. A
    // program that is missing and one that fails to start give the same message.
    if (program.isEmpty() || !QProcess::startDetached(program, {sheetPath_})) {
        QMessageBox::critical(window_, tr("Probar"),
                              tr("No se encuentra el programa del alumno, %1, junto al editor ni "
                                 "en el PATH.")
                                  .arg(kPupilProgram));
    }
}
