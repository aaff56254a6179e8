/*
 * Sets up Qt's own file dialog for choosing a sheet, runs it modally and returns the chosen path.
 * The folder of the last accepted choice is kept in the settings and read back at the next
 * opening.
 */
#include "board/SheetDialog.h"

#include "model/SheetFiles.h"
#include "model/SheetPlaces.h"
#include "platform/CompanionFilter.h"
#include "platform/SidebarPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kLastFolderKey = QStringLiteral("abrir/carpeta");

// The remembered folder may be gone, on a removed drive for instance, so it is checked before use.
QString startFolder() {
    const QString last = QSettings().value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return SheetFiles::libraryFolder();
}

} // namespace

namespace SheetDialog {

QString teachersFolder() {
    return SheetFiles::teachersFolder();
}

QString choose(QWidget* parent) {
    QDir().mkpath(teachersFolder());
    QFileDialog dialog(parent);
    // The proxy model and the side bar entries set below need Qt's own dialog; a native one would
    // ignore them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    // Accepts a typed name even if no such file exists, so the caller has to handle a failed
    // opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setNameFilter(
        QCoreApplication::translate("SheetDialog", "Archivos de 12 imágenes (*.BMP)"));
    dialog.setProxyModel(new CompanionFilter(&dialog));
    SidebarPlaces::apply(dialog, SheetPlaces::forOpening());
    SidebarPlaces::addCatalogueLink(dialog);
    if (const QString folder = startFolder(); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName = dialog.selectedFiles().constFirst();
    // Reached only after a choice; cancelling leaves the remembered folder as it was.
    QSettings().setValue(kLastFolderKey, QFileInfo(fileName).absolutePath());
    return fileName;
}

} // namespace SheetDialog
