#pragma once

#include <QImage>
#include <QString>

// The built-in pictures, each decoded once for the whole run and shared after that.
class Artwork {
public:
    // name: the file name in the resources, such as "figura2.png".
    static QImage image(const QString& name);
};
