/*
 * Keeps a sheet's companion pictures out of file dialogs in two ways that share one test,
 * isCompanionOfASheet. As a proxy model, filterAcceptsRow drops the rows; hideIn instead leaves
 * the dialog's model alone and hides the rows in its two views. The test looks on disk for the
 * sheet, so its answer can change as files come and go.
 */
#include "platform/CompanionFilter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>

bool CompanionFilter::isCompanionOfASheet(const QString& path) {
    // A companion is the sheet's name less ".bmp", then "A.bmp" or "B.bmp", in any case.
    constexpr int kCompanionEnding = 5;
    const QString ending = path.right(kCompanionEnding).toLower();
    if (ending != QLatin1String("a.bmp") && ending != QLatin1String("b.bmp"))
        return false;
    // For /s/LUNAa.BMP this leaves /s/LUNA, and the picture counts as a companion when /s/LUNA.bmp
    // or /s/LUNA.BMP is a file.
    const QString sheetBase = path.chopped(kCompanionEnding);
    return QFileInfo(sheetBase + QStringLiteral(".bmp")).isFile() ||
           QFileInfo(sheetBase + QStringLiteral(".BMP")).isFile();
}

bool CompanionFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files)
        return true;
    const QModelIndex entry = files->index(sourceRow, 0, sourceParent);
    // Folders stay listed whatever their name, so that they can still be entered.
    return files->isDir(entry) || !isCompanionOfASheet(files->filePath(entry));
}

void CompanionFilter::hideIn(QFileDialog& dialog) {
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files || !list || !tree)
        return;
    // Rows move as the folder loads and sorts, so each change is looked over again.
    const auto hide = [files, list, tree] {
        const QModelIndex folder = list->rootIndex();
        for (int row = 0; row < files->rowCount(folder); ++row) {
            const QModelIndex entry = files->index(row, 0, folder);
            const bool companion =
                !files->isDir(entry) && isCompanionOfASheet(files->filePath(entry));
            // False is written too, so a row hidden before shows again when its sheet has gone.
            list->setRowHidden(row, companion);
            tree->setRowHidden(row, folder, companion);
        }
    };
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, hide);
    QObject::connect(files, &QAbstractItemModel::rowsInserted, &dialog, hide);
    QObject::connect(files, &QAbstractItemModel::layoutChanged, &dialog, hide);
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, hide);
}
