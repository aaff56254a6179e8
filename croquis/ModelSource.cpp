/*
 * Loads block models and turns every fault it detects into an Error whose message starts with the
 * path. object picks one model from what read returns, and read checks the file before handing its
 * bytes to parse.
 */
#include "ModelSource.h"

#include "sheets/MeshFile.h"
#include "sheets/ModelError.h"

#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

// The base class keeps a UTF-8 copy for what(), while message() gives the text unconverted.
ModelSource::Error::Error(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

std::vector<SolidModel> ModelSource::parse(const QByteArray& bytes, const QString& path) {
    try {
        return SolidModel::parseObjects(SolidModel::decode(bytes).text);
    } catch (const ModelError& error) {
        throw Error(QStringLiteral("%1: %2").arg(path, error.describe()));
    }
}

std::vector<SolidModel> ModelSource::read(const QString& path) {
    if (MeshFile::formatOf(path))
        throw Error(QStringLiteral("%1: es una superficie (STL u OBJ); los croquis se corrigen "
                                   "en las celdas de un modelo de bloques (.txt)")
                        .arg(path));
    const auto cannotRead = [&](int code) {
        return Error(QStringLiteral("%1: no se puede leer: %2")
                         .arg(path, SafeFile::reason(code, SafeFile::Access::Read)));
    };
    if (QFileInfo(path).isDir())
        throw cannotRead(EISDIR);
    QFile file(path);
    // Cleared so that a code left by some earlier call is not reported as the reason; when the
    // failure sets none, a general code stands in.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(errno != 0 ? errno : ENOENT);
    // The extra byte shows that a file exceeds the limit without reading the rest.
    const QByteArray bytes = file.read(SolidModel::MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw cannotRead(errno != 0 ? errno : EIO);
    if (bytes.size() > SolidModel::MaxFileBytes)
        throw Error(QStringLiteral("%1: es demasiado grande para un modelo de bloques").arg(path));
    return parse(bytes, path);
}

SolidModel ModelSource::object(const QString& path, bool second) {
    std::vector<SolidModel> objects = read(path);
    if (!second)
        return objects.front();
    // Asking for a second object that is not there is an error, not a fall back to the first.
    if (objects.size() < 2)
        throw Error(QStringLiteral("%1: el modelo tiene un solo objeto: no hay "
                                   "segundo objeto tras una línea «segundo objeto»")
                        .arg(path));
    return objects[1];
}
