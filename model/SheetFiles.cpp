#include "model/SheetFiles.h"

#include "model/ResultsRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace SheetFiles {

QString resultsFilePath() {
    return QDir::homePath() + QStringLiteral("/result.txt");
}

QString userDataFolder() {
    // Named apart from the program: the editor, a program of its own name, shares the folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/revadiz-ivuvode");
}

QString recordFilePath() {
    return userDataFolder() + QLatin1Char('/') + ResultsRecord::FileName;
}

QString outgoingFolder(const QString& run) {
    return userDataFolder() + QStringLiteral("/envio/") + run;
}

QString besideProgram(const QString& installed, const QString& inBuildTree) {
    // The installed path is relative to the installed program, so that an installation can be
    // moved as a whole.
    const QString base = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString installedPath = QDir::cleanPath(base + installed);
    // The installed copy wins when both exist. canonicalFilePath resolves links but returns an
    // empty string for a missing file, hence the test first.
    for (const QString& candidate : {installedPath, base + inBuildTree}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return installedPath;
}

QString libraryFolder() {
    const QString folder =
        besideProgram(QStringLiteral(REVADIZ_LIBRARY_FROM_BINDIR), QStringLiteral("hojas"));
    // besideProgram may return a path that does not exist, or a plain file; both become empty
    // here.
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString teachersGuide() {
    return besideProgram(QStringLiteral(REVADIZ_GUIDE_FROM_BINDIR),
                         QStringLiteral("ayuda/index.html"));
}

// Cuts by length without looking at the extension: cubo.bmp with the letter x gives cubox.bmp.
QString companionPath(const QString& sheetPath, char letter) {
    return sheetPath.chopped(qMin(4, sheetPath.size())) + QLatin1Char(letter) +
           QStringLiteral(".bmp");
}

QString teachersFolder() {
    return userDataFolder() + QStringLiteral("/hojas-propias");
}

} // namespace SheetFiles
