/*
 * Takes the lock file beside the target path on construction and turns one failure, a wait that
 * ran out on another holder, into an AppError.
 */
#include "platform/WriteLock.h"

#include "platform/AppError.h"

#include <QCoreApplication>

WriteLock::WriteLock(const QString& path, int waitMs) : lock_(path + QStringLiteral(".lock")) {
    if (!lock_.tryLock(waitMs) && lock_.error() == QLockFile::LockFailedError) {
        throw AppError(QCoreApplication::translate(
                           "WriteLock", "No se puede guardar el archivo \"%1\": otra copia del "
                                        "programa lo está usando. Inténtalo de nuevo.")
                           .arg(path));
    }
}
