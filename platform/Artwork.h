#pragma once

#include <QImage>
#include <QString>

// The built-in pictures. Their pixels lie ready in the resources: an image costs no decoding and
// shares those bytes until someone writes to it.
class Artwork {
public:
    // name: the picture's file name, such as "figura2.png"; empty when there is no such picture.
    static QImage image(const QString& name);
};
