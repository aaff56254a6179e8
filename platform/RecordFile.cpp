#include "platform/RecordFile.h"

#include "platform/AppError.h"
#include "platform/SafeFile.h"
#include "platform/WriteLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

AppError cannotRead(const QString& path, const QString& why) {
    return AppError(QCoreApplication::translate("RecordFile",
                                                "No se puede leer el archivo \"%1\": %2. Se ha "
                                                "dejado como estaba.")
                        .arg(path, why));
}

} // namespace

RecordFile::RecordFile(int lockWaitMs) : lockWaitMs_(lockWaitMs) {}

void RecordFile::write(const QString& path, const QString& header) {
    if (pending_.isEmpty())
        return;
    // The lock file goes beside the record, so the folder comes first; when it cannot be made,
    // the write says why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const WriteLock lock(path, lockWaitMs_);
    QByteArray content = current(path);
    if (content.isEmpty())
        content = header.toUtf8() + LineEnd;
    else if (!content.endsWith('\n'))
        content += LineEnd;
    for (const QString& row : std::as_const(pending_))
        content += row.toUtf8() + LineEnd;
    SafeFile::write(path, content);
    pending_.clear();
}

QByteArray RecordFile::current(const QString& path) {
    const QFileInfo info(path);
    // A folder of that name is refused by the write, which says so.
    if (!info.exists() || info.isDir())
        return {};
    // Opening a named pipe would wait until someone writes to it.
    if (!info.isFile())
        throw cannotRead(path,
                         QCoreApplication::translate("RecordFile", "no es un archivo normal"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotRead(path, file.errorString());
    return bytes;
}
