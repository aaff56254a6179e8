/*
 * Asks for a sheet file through Qt's own file dialog and hands back its path. choose makes the
 * teachers' folder, sets the dialog up and starts it where startFolder points. An accepted choice
 * stores its folder in the settings, where the next call looks first.
 */
#include "board/SheetDialog.h"

#include "board/CompanionFilter.h"
#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

const QString kLastFolderKey = QStringLiteral("abrir/carpeta");

QString startFolder() {
    const QString last = QSettings().value(kLastFolderKey).toString();
    // A folder removed since the last run falls through to the library.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return SheetFiles::libraryFolder();
}

QList<QUrl> sidebar() {
    QList<QUrl> places;
    for (const QString& folder :
         {SheetFiles::libraryFolder(), SheetDialog::teachersFolder(), QDir::homePath()}) {
        // Missing folders are left out; choose creates the teachers' folder beforehand, so that
        // one normally passes.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            places << QUrl::fromLocalFile(folder);
    }
    return places;
}

} // namespace

namespace SheetDialog {

QString teachersFolder() {
    return SheetFiles::teachersFolder();
}

QString choose(QWidget* parent) {
    QDir().mkpath(teachersFolder());
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    // AnyFile also accepts a typed name with no file behind it, so the caller must expect opening
    // to fail.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setNameFilter(
        QCoreApplication::translate("SheetDialog", "Archivos de 12 imágenes (*.BMP)"));
    dialog.setProxyModel(new CompanionFilter(&dialog));
    dialog.setSidebarUrls(sidebar());
    if (const QString folder = startFolder(); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName = dialog.selectedFiles().constFirst();
    QSettings().setValue(kLastFolderKey, QFileInfo(fileName).absolutePath());
    return fileName;
}

} // namespace SheetDialog
