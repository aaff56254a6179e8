#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Loads a picture file with the decoder chosen by the file's extension, whatever its case:
// "bmp" is decoded as a bitmap; "ico", "wmf" and "emf" are accepted but hold no bitmap (a null
// image); anything else is refused. Every failure raises an AppError with a message for the
// error box.
class PictureLoader {
public:
    static QImage load(const QString& path);
    // Decodes BMP data of the given total size; checks what the header promises first, so that
    // cut-short data and absurd sizes are refused before anything is allocated.
    static QImage decodeBmp(QIODevice& device, qint64 size);

    static constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
};
