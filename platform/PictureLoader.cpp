/*
 * Turns a picture file into an image once its contents can be what they claim. A load settles the
 * extension first, then that the path is a regular file that opens, and decodes only bitmaps.
 * Decoding tests the header's dimensions and pixel data against the given size, then lets Qt's BMP
 * reader do the work.
 */
#include "platform/PictureLoader.h"

#include "platform/AppError.h"
#include "platform/FileKind.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>

namespace {

const QString kInvalidBitmap = QStringLiteral("Bitmap image is not valid");

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The sizes are 64 bits wide so that the products in checkPromises cannot overflow: two magnitudes
// of 2^31 give 2^62.
struct BmpHeader {
    qint64 pixelOffset = 0;
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    quint32 compression = Rgb;
};

// Checks no bounds, so parseHeader tests the length first: 26 bytes reach past the depth at offset
// 24, 54 past the compression at 30.
template <typename T> T readLe(const QByteArray& bytes, int at) {
    return qFromLittleEndian<T>(bytes.constData() + at);
}

BmpHeader parseHeader(const QByteArray& head) {
    constexpr int kFileHeader = 14;
    constexpr int kCoreHeader = 12;
    constexpr int kInfoHeader = 40;
    if (head.size() < kFileHeader + kCoreHeader || !head.startsWith("BM"))
        throw AppError(kInvalidBitmap);
    BmpHeader header;
    header.pixelOffset = readLe<quint32>(head, 10);
    const quint32 dibSize = readLe<quint32>(head, kFileHeader);
    if (dibSize == kCoreHeader) {
        header.width = readLe<quint16>(head, 18);
        header.height = readLe<quint16>(head, 20);
        header.bitsPerPixel = readLe<quint16>(head, 24);
    } else if (dibSize >= kInfoHeader && head.size() >= kFileHeader + kInfoHeader) {
        // A negative height marks rows stored top to bottom; only the magnitude matters here.
        // Taken in 64 bits, even the lowest 32-bit value has one.
        header.width = std::llabs(readLe<qint32>(head, 18));
        header.height = std::llabs(readLe<qint32>(head, 22));
        header.bitsPerPixel = readLe<quint16>(head, 28);
        header.compression = readLe<quint32>(head, 30);
    } else {
        throw AppError(kInvalidBitmap);
    }
    return header;
}

void checkPromises(const BmpHeader& header, qint64 size) {
    if (header.width <= 0 || header.height <= 0)
        throw AppError(kInvalidBitmap);
    if (header.width * header.height > PictureLoader::MaxPixels) {
        throw AppError(QStringLiteral("Bitmap image is not valid: %1 x %2 pixels is too large")
                           .arg(header.width)
                           .arg(header.height));
    }
    if (header.compression != Rgb && header.compression != BitFields)
        return; // run-length data has no fixed size; the decoder checks it
    // Rows are padded to 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
    // units, 32 bytes.
    const qint64 rowBytes = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    if (header.pixelOffset + rowBytes * header.height > size)
        throw AppError(kInvalidBitmap);
}

AppError cannotOpen(const QString& path, const QString& why) {
    return AppError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, why));
}

} // namespace

QImage PictureLoader::decodeBmp(QIODevice& device, qint64 size) {
    constexpr int kLongestHeader = 14 + 124;
    // Peeking leaves the device's position alone, so the reader below still starts at the file
    // header.
    checkPromises(parseHeader(device.peek(kLongestHeader)), size);
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(kInvalidBitmap);
    return image;
}

QImage PictureLoader::load(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    const QString kind = extension.toLower();
    const bool bitmap = kind == QLatin1String("bmp");
    const bool noBitmap = kind == QLatin1String("ico") || kind == QLatin1String("wmf") ||
                          kind == QLatin1String("emf");
    if (!bitmap && !noBitmap)
        throw AppError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    if (const QString why = FileKind::notARegularFile(path); !why.isEmpty())
        throw cannotOpen(path, why);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(path, file.errorString());
    // The other accepted kinds still had to open, so an unreadable icon is reported rather than
    // passed off as a null image.
    if (!bitmap)
        return {};
    return decodeBmp(file, file.size());
}
