#include "platform/ResultsFile.h"

#include "platform/SafeFile.h"
#include "platform/Windows1252.h"
#include "platform/WriteLock.h"

#include <QFile>
#include <QFileInfo>

ResultsFile::ResultsFile(QDateTime started, int lockWaitMs)
    : lockWaitMs_(lockWaitMs), started_(std::move(started)) {}

void ResultsFile::save(const QString& path, const QStringList& runLines,
                       const QStringList& newBlock) {
    const WriteLock lock(path, lockWaitMs_);
    QFile file(path);
    const QByteArray current = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QByteArray content = writtenByAnotherCopy(path, current)
                                   ? current + Windows1252::encodeLines(newBlock)
                                   : Windows1252::encodeLines(runLines);
    SafeFile::write(path, content);
    lastPath_ = path;
    lastWritten_ = content;
}

bool ResultsFile::writtenByAnotherCopy(const QString& path, const QByteArray& current) const {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (path == lastPath_ && current == lastWritten_)
        return false;
    // A file from an earlier run is replaced, as every run starts its report afresh. File times
    // lag the clock by a few milliseconds at most, so a file written before this copy started
    // never seems newer.
    return info.lastModified() > started_;
}
