/*
 * Replaces files through temporary ones, so that a failed write leaves the old content in place.
 * Each file is first written out in full beside its target, and only when all of them are on hand
 * are they committed one after another. Temporary files that an interrupted run left behind are
 * recognised by their random ending and deleted, before a write or for a whole folder. Failures
 * become an AppError whose reason is worded from the system's error number.
 */
#include "platform/SafeFile.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The reason lands between a colon and a full stop, which is why the texts from reason() start in
// lower case and carry no stop of their own.
[[noreturn]] void fail(const QString& path, const QString& why) {
    throw AppError(
        QCoreApplication::translate("SafeFile", "No se puede guardar el archivo \"%1\": %2.")
            .arg(path, why));
}

// Reads errno at once, before anything else can change it.
[[noreturn]] void failWithErrno(const QSaveFile& file) {
    // Zero means that no system call reported an error since errno was cleared, and Qt's own text
    // has to serve.
    const int code = errno;
    fail(file.fileName(), code != 0 ? SafeFile::reason(code) : file.errorString());
}

// Returns the file written but not committed: the target is untouched until the caller commits.
// The file is held by pointer because a QSaveFile can be neither copied nor moved.
std::unique_ptr<QSaveFile> writeOut(const SafeFile::Content& content) {
    if (QFileInfo(content.path).isDir())
        fail(content.path, SafeFile::reason(EISDIR));
    auto file = std::make_unique<QSaveFile>(content.path);
    // A stale value from earlier work would otherwise be reported as the cause of a failure here.
    errno = 0;
    // Unbuffered, so that a write that does not reach the disk fails here; a buffered QSaveFile
    // loses a failed flush and commits an empty file.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failWithErrno(*file);
    // One call may take only part of the bytes, so the loop goes on from where it stopped. A
    // result of zero counts as a failure too, or the loop would never end.
    for (qint64 done = 0; done < content.bytes.size();) {
        const qint64 written =
            file->write(content.bytes.constData() + done, content.bytes.size() - done);
        if (written <= 0)
            failWithErrno(*file);
        done += written;
    }
    return file;
}

// Six random characters of QSaveFile's temporary names mix cases and digits; a word such as
// "backup" at the end of a teacher's own file name does not, and is left alone.
bool looksRandom(const QString& tail) {
    static const QRegularExpression six(QStringLiteral("^[A-Za-z0-9]{6}$"));
    if (!six.match(tail).hasMatch())
        return false;
    const bool lower = std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.isLower(); });
    const bool upper = std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.isUpper(); });
    const bool digit = std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.isDigit(); });
    // Two of the three classes are enough: "k3tz9q" has lower case and digits and passes, while
    // "202405" has digits alone and is kept. A temporary name that happens to use one class is
    // kept as well.
    return int(lower) + int(upper) + int(digit) >= 2;
}

// Splits each name at its last dot: "notes.txt.k3Tz9Q" gives the stem "notes.txt" for the caller's
// test and the tail "k3Tz9Q" for looksRandom. Names without a dot, or with only a leading one, are
// passed over, and so are links. A file that cannot be removed is skipped silently, so the cleanup
// never stops a write.
void removeMatching(const QDir& dir, const std::function<bool(const QString& stem)>& wanted) {
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = entry.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0 && entry.isFile() && !entry.isSymLink() && looksRandom(name.mid(dot + 1)) &&
            wanted(name.left(dot)))
            QFile::remove(entry.filePath());
    }
}

} // namespace

void SafeFile::removeLeftovers(const QString& path) {
    const QFileInfo info(path);
    removeMatching(info.absoluteDir(),
                   [name = info.fileName()](const QString& stem) { return stem == name; });
}

// The extension is that of the stem, not of the temporary name: "notes.txt.k3Tz9Q" matches "txt".
// Extensions are given without the dot, in either case.
void SafeFile::removeLeftoversIn(const QString& folder, const QStringList& extensions) {
    removeMatching(QDir(folder), [&extensions](const QString& stem) {
        return extensions.contains(QFileInfo(stem).suffix(), Qt::CaseInsensitive);
    });
}

void SafeFile::write(const QString& path, const QByteArray& bytes) {
    writeAll({Content{path, bytes}});
}

void SafeFile::writeAll(const QList<Content>& files) {
    // An uncommitted QSaveFile removes its temporary file when it goes.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const Content& content : files) {
        // Must come before writeOut, whose own temporary file would fit the same pattern.
        removeLeftovers(content.path);
        written.push_back(writeOut(content));
    }
    // Runs only after every file has been written out, so a full disk shows up while all the
    // targets are still old. When a commit fails, the files committed before it stay replaced.
    for (const auto& file : written) {
        errno = 0;
        if (!file->commit())
            failWithErrno(*file);
    }
}

// Words an error number for the user; the access decides between texts where reading and writing
// fail for different reasons, such as a missing file against a missing folder.
QString SafeFile::reason(int errorNumber, Access access) {
    const bool reading = access == Access::Read;
    switch (errorNumber) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QCoreApplication::translate("SafeFile", "no queda espacio en el disco");
    case EACCES:
    case EPERM:
        return reading ? QCoreApplication::translate("SafeFile",
                                                     "no tiene permiso para leer ese archivo")
                       : QCoreApplication::translate(
                             "SafeFile", "no tiene permiso para escribir en esa carpeta");
    case EROFS:
        return QCoreApplication::translate("SafeFile", "el disco es de solo lectura");
    case EISDIR:
        return reading
                   ? QCoreApplication::translate("SafeFile", "es una carpeta, no un archivo")
                   : QCoreApplication::translate("SafeFile", "ya hay una carpeta con ese nombre");
    case EEXIST:
        return QCoreApplication::translate("SafeFile", "ya hay un archivo con ese nombre");
    case ENOTDIR:
        if (reading)
            return QCoreApplication::translate("SafeFile",
                                               "una parte de la ruta no es una carpeta");
        // Writing below a plain file: to a pupil, the folder is just not there.
        [[fallthrough]];
    case ENOENT:
        return reading ? QCoreApplication::translate("SafeFile", "el archivo no existe")
                       : QCoreApplication::translate("SafeFile", "la carpeta no existe");
    case ENAMETOOLONG:
        return QCoreApplication::translate("SafeFile", "el nombre es demasiado largo");
    case EIO:
        return QCoreApplication::translate("SafeFile", "error de lectura o escritura en el disco");
    default:
        return QCoreApplication::translate("SafeFile", "error del sistema %1 (%2)")
            .arg(errorNumber)
            .arg(qt_error_string(errorNumber));
    }
}
