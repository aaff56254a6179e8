#include "platform/ResultsFile.h"

#include "platform/SafeFile.h"
#include "platform/Windows1252.h"
#include "platform/WriteLock.h"

#include <QFile>
#include <QFileInfo>

ResultsFile::ResultsFile(QDateTime started, int lockWaitMs)
    : lockWaitMs_(lockWaitMs), started_(std::move(started)) {}

void ResultsFile::save(const QString& path, const QStringList& runLines) {
    const WriteLock lock(path, lockWaitMs_);
    QFile file(path);
    const QByteArray current = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const qsizetype saved = path == savedPath_ ? savedLines_ : 0;
    const QByteArray content = writtenDuringThisRun(path, current)
                                   ? current + Windows1252::encodeLines(runLines.mid(saved))
                                   : Windows1252::encodeLines(runLines);
    SafeFile::write(path, content);
    savedPath_ = path;
    savedLines_ = runLines.size();
}

bool ResultsFile::writtenDuringThisRun(const QString& path, const QByteArray& current) const {
    const QFileInfo info(path);
    if (!info.isFile() || current.isEmpty())
        return false;
    // A file from an earlier run is replaced, as every run starts its report afresh. File times
    // lag the clock by a few milliseconds at most, so a file written before this copy started
    // never seems newer.
    return info.lastModified() > started_;
}
