#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SheetFiles {

QString resultsFilePath() {
    return QDir::homePath() + QStringLiteral("/result.txt");
}

namespace {

// The first of the installed path (relative to the installed program, so that an installation can
// be moved as a whole) and the path in the build tree, beside the program, that exists; the
// installed one when neither does.
QString installedOrBuilt(const QString& fromBindir, const QString& inBuildTree) {
    const QString base = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString installed = QDir::cleanPath(base + fromBindir);
    for (const QString& candidate : {installed, base + inBuildTree}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return installed;
}

} // namespace

QString libraryFolder() {
    const QString folder =
        installedOrBuilt(QStringLiteral(REVADIZ_LIBRARY_FROM_BINDIR), QStringLiteral("hojas"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString teachersGuide() {
    return installedOrBuilt(QStringLiteral(REVADIZ_GUIDE_FROM_BINDIR), QStringLiteral("GUIA.md"));
}

QString companionPath(const QString& sheetPath, char letter) {
    return sheetPath.chopped(qMin(4, sheetPath.size())) + QLatin1Char(letter) +
           QStringLiteral(".bmp");
}

} // namespace SheetFiles
