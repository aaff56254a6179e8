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

RecordFile::RecordFile(QString runMark, int lockWaitMs)
    : runMark_(runMark.toUtf8()), lockWaitMs_(lockWaitMs) {}

void RecordFile::setLines(const QStringList& lines) {
    if (lines == lines_)
        return;
    lines_ = lines;
    changed_ = true;
}

void RecordFile::write(const QString& path, const QString& header) {
    if (!changed_)
        return;
    // The lock file goes beside the record, so the folder comes first; when it cannot be made,
    // the write says why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const WriteLock lock(path, lockWaitMs_);
    SafeFile::write(path, merged(current(path), header));
    changed_ = false;
}

QByteArray RecordFile::merged(const QByteArray& content, const QString& header) const {
    const QByteArray head = header.toUtf8();
    QByteArray result = head + LineEnd;
    // This run's lines keep their places, so the file stays in the order of the corrections.
    qsizetype own = 0;
    bool first = true;
    for (QByteArrayView rest(content); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        const bool oldHeader = first && head.startsWith(line);
        first = false;
        if (oldHeader)
            continue;
        if (!line.endsWith(runMark_))
            result += line.toByteArray() + LineEnd;
        else if (own < lines_.size())
            result += lines_[own++].toUtf8() + LineEnd;
    }
    for (; own < lines_.size(); ++own)
        result += lines_[own].toUtf8() + LineEnd;
    return result;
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
