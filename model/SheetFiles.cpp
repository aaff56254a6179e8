#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SheetFiles {

QString resultsFilePath() {
    return QDir::homePath() + QStringLiteral("/result.txt");
}

QString libraryFolder() {
    return besideProgram(QStringLiteral(REVADIZ_LIBRARY_FROM_BINDIR), QStringLiteral("hojas"));
}

QString besideProgram(const QString& installed, const QString& inBuildTree) {
    // The installed folder is given relative to the installed program, so that an installation
    // can be moved as a whole.
    const QString base = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const QString& candidate : {base + installed, base + inBuildTree}) {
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
