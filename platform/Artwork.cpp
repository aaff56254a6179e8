/*
 * Finds a built-in picture by base name, checks its header and pixel rows against the resource's
 * size, and wraps the rows in a QImage.
 */
#include "platform/Artwork.h"

#include "resources/ArtPixels.h"

#include <QFileInfo>
#include <QResource>

#include <cstring>

QImage Artwork::image(const QString& name) {
    // "figura2.png" becomes ":/art/figura2.pixels"; an unknown name gives a resource of size 0,
    // which fails the header check below.
    const QResource resource(QStringLiteral(":/art/%1.pixels").arg(QFileInfo(name).baseName()));
    ArtPixelsHeader header{};
    const auto headerBytes = static_cast<qint64>(sizeof header);
    if (resource.size() < headerBytes)
        return {};
    std::memcpy(&header, resource.data(), sizeof header);
    // Multiplied in 64 bits, so large header values cannot wrap round and pass.
    if (resource.size() - headerBytes < qint64(header.bytesPerLine) * header.height)
        return {};
    const uchar* rows = resource.data() + sizeof header;
    const QImage shared(rows, int(header.width), int(header.height), qsizetype(header.bytesPerLine),
                        QImage::Format(header.format));
    // QImage reads rows 32 bits at a time; rows that lie otherwise in the resources get a copy.
    return reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0 ? shared : shared.copy();
}
