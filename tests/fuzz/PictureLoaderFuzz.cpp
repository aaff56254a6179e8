// libFuzzer target: BMP bytes through the picture loader's checks and decoder. Any outcome but an
// AppError or a picture is a finding; so are crashes, hangs and runaway allocations.
#include "platform/AppError.h"
#include "platform/PictureLoader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        const QImage image = PictureLoader::decodeBmp(buffer, bytes.size());
        if (image.isNull())
            __builtin_trap();
    } catch (const AppError&) {
    }
    return 0;
}
