/*
 * Names the reason a path is no regular file by asking the system about it without opening it, so
 * a pipe cannot hold the caller up. asClause reshapes that sentence for use inside a longer
 * message.
 */
#include "platform/FileKind.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace FileKind {

QString notARegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    // stat follows links and lstat does not: when just lstat succeeds, the link itself is there
    // but its target cannot be reached. When both fail the result is empty.
    if (::stat(name.constData(), &target) != 0) {
        struct stat link {};
        return ::lstat(name.constData(), &link) == 0
                   ? QCoreApplication::translate("FileKind",
                                                 "Es un enlace a un archivo que no existe.")
                   : QString();
    }
    if (S_ISREG(target.st_mode))
        return {};
    if (S_ISDIR(target.st_mode))
        return QCoreApplication::translate("FileKind", "Es una carpeta, no un archivo.");
    if (S_ISFIFO(target.st_mode))
        return QCoreApplication::translate("FileKind", "Es una tubería con nombre, no un archivo.");
    if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        return QCoreApplication::translate("FileKind", "Es un dispositivo, no un archivo.");
    return QCoreApplication::translate("FileKind", "No es un archivo normal.");
}

QString asClause(const QString& sentence) {
    if (sentence.isEmpty())
        return sentence;
    const QString clause = sentence.front().toLower() + sentence.mid(1);
    return clause.endsWith(QLatin1Char('.')) ? clause.chopped(1) : clause;
}

} // namespace FileKind
