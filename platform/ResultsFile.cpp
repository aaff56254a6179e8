#include "platform/ResultsFile.h"

#include "platform/AppError.h"
#include "platform/SafeFile.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

ResultsFile::ResultsFile(QDateTime started, int lockWaitMs)
    : lockWaitMs_(lockWaitMs), started_(std::move(started)) {}

void ResultsFile::save(const QString& path, const QStringList& runLines,
                       const QStringList& newBlock) {
    QLockFile lock(path + QStringLiteral(".lock"));
    // A lock that cannot even be made (no right to write there, no space) leaves the write to
    // fail with its own reason.
    if (!lock.tryLock(lockWaitMs_) && lock.error() == QLockFile::LockFailedError) {
        throw AppError(QCoreApplication::translate(
                           "ResultsFile", "No se puede guardar el archivo \"%1\": otra copia del "
                                          "programa lo está usando. Inténtalo de nuevo.")
                           .arg(path));
    }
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
