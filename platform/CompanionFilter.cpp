#include "platform/CompanionFilter.h"

#include <QFileInfo>
#include <QFileSystemModel>

bool CompanionFilter::isCompanionOfASheet(const QString& path) {
    // A companion is the sheet's name less ".bmp", then "A.bmp" or "B.bmp", in any case.
    constexpr int kCompanionEnding = 5;
    const QString ending = path.right(kCompanionEnding).toLower();
    if (ending != QLatin1String("a.bmp") && ending != QLatin1String("b.bmp"))
        return false;
    const QString sheetBase = path.chopped(kCompanionEnding);
    return QFileInfo(sheetBase + QStringLiteral(".bmp")).isFile() ||
           QFileInfo(sheetBase + QStringLiteral(".BMP")).isFile();
}

bool CompanionFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files)
        return true;
    const QModelIndex entry = files->index(sourceRow, 0, sourceParent);
    return files->isDir(entry) || !isCompanionOfASheet(files->filePath(entry));
}
