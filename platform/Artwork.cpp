#include "platform/Artwork.h"

#include <QHash>

QImage Artwork::image(const QString& name) {
    static QHash<QString, QImage> decoded;
    auto found = decoded.find(name);
    if (found == decoded.end())
        found = decoded.insert(name, QImage(QStringLiteral(":/art/") + name));
    return found.value();
}
