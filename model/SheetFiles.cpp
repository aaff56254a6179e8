#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SheetFiles {

QString resultsFilePath() {
    return QDir::homePath() + QStringLiteral("/result.txt");
}

QString libraryFolder() {
    // REVADIZ_LIBRARY_FROM_BINDIR is the installed library relative to the installed program,
    // so that an installation can be moved as a whole.
    const QString base = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {base + QStringLiteral("/" REVADIZ_LIBRARY_FROM_BINDIR),
                                     base + QStringLiteral("/hojas")}) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).canonicalPath();
    }
    return {};
}

QString companionPath(const QString& sheetPath, char letter) {
    return sheetPath.chopped(qMin(4, sheetPath.size())) + QLatin1Char(letter) +
           QStringLiteral(".bmp");
}

} // namespace SheetFiles
