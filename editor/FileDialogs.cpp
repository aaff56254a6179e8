/*
 * Asks the teacher for files to open or save and gives back the path chosen, or an empty string on
 * a cancel. Each question sets up its own QFileDialog and hands it to run(), which shows it and
 * takes the first file selected. Both kinds of save share prepareSave(). A sheet goes further: its
 * path passes through sheetOf(), so that a picture stands for its sheet, and the three files are
 * looked for before anything is agreed to be replaced.
 */
#include "FileDialogs.h"

#include "model/SheetFiles.h"
#include "model/SheetPlaces.h"
#include "platform/CompanionFilter.h"
#include "platform/SidebarPlaces.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The folder is set before the name, so that the suggestion is looked for there. An accept with no
// file selected counts as a cancel.
QString run(QFileDialog& dialog, const QString& folder, const QString& suggested) {
    dialog.setDirectory(folder);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The folder is made here because run() then points the dialog at it.
void prepareSave(QFileDialog& dialog, const FileDialogs::Save& kind, const QString& folder) {
    QDir().mkpath(folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(kind.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kind.filter);
    dialog.setDefaultSuffix(kind.suffix);
}

} // namespace

QString FileDialogs::askOpen(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, tr("Abrir modelo"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Modelos de texto (*.txt)"));
    return run(dialog, folder, QString());
}

QString FileDialogs::askSave(QWidget* parent, const Save& kind, const QString& folder,
                             const QString& suggested) {
    QFileDialog dialog(parent);
    prepareSave(dialog, kind, folder);
    return run(dialog, folder, suggested);
}

// Choosing hojaA.bmp gives hoja.bmp: the last five characters go and the ending comes back without
// its letter. The ending alone proves nothing, since a new sheet named casa.bmp has it too, so the
// name must also belong to a sheet or to a file already there.
QString FileDialogs::sheetOf(const QString& chosen) {
    constexpr int kPictureEnding = 5; // "A.bmp"
    const QString ending = chosen.right(kPictureEnding).toLower();
    const bool picture = ending == QLatin1String("a.bmp") || ending == QLatin1String("b.bmp");
    if (picture && (CompanionFilter::isCompanionOfASheet(chosen) || QFileInfo::exists(chosen)))
        return chosen.chopped(kPictureEnding) + QStringLiteral(".bmp");
    return chosen;
}

QString FileDialogs::askSheet(QWidget* parent, const QString& title, const QString& folder,
                              const QString& suggested) {
    QFileDialog dialog(parent);
    prepareSave(dialog, {title, tr("Archivos de 12 imágenes (*.bmp)"), QStringLiteral("bmp")},
                folder);
    SidebarPlaces::apply(dialog, SheetPlaces::forSaving());
    // Sheets only: a sheet's two pictures are not sheets to choose.
    CompanionFilter::hideIn(dialog);
    // Replacing a sheet replaces three files: the question below names them all.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString chosen = run(dialog, folder, suggested);
    if (chosen.isEmpty())
        return {};
    const QString sheet = sheetOf(chosen);
    const QString a = SheetFiles::companionPath(sheet, 'A');
    const QString b = SheetFiles::companionPath(sheet, 'B');
    // One of the three is enough to ask, even a picture left without its sheet.
    if (!QFileInfo::exists(sheet) && !QFileInfo::exists(a) && !QFileInfo::exists(b))
        return sheet;
    const auto name = [](const QString& path) { return QFileInfo(path).fileName(); };
    const auto answer = QMessageBox::question(
        parent, title,
        tr("Ya hay una hoja «%1» en esa carpeta. Se reemplazarán sus tres archivos: %2, %3 y "
           "%4. ¿Reemplazarla?")
            .arg(QFileInfo(sheet).completeBaseName(), name(sheet), name(a), name(b)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // To the caller a refusal looks the same as a cancel.
    return answer == QMessageBox::Yes ? sheet : QString();
}
