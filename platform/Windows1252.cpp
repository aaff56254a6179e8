#include "platform/Windows1252.h"

#include "platform/AppError.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <iconv.h>

namespace {

// Runs glibc's iconv over the whole input; unconvertible input is replaced by "?".
QByteArray convert(const char* to, const char* from, const QByteArray& input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw AppError(
            QCoreApplication::translate("Windows1252", "No se puede convertir el texto a %1")
                .arg(QLatin1String(to)));
    QByteArray output;
    QByteArray in = input;
    char* inPtr = in.data();
    size_t inLeft = static_cast<size_t>(in.size());
    std::array<char, 4096> buffer{};
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        output.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            // An invalid or unmappable sequence: one "?" for it, then go on.
            output.append('?');
            ++inPtr;
            --inLeft;
            while (inLeft > 0 && (static_cast<unsigned char>(*inPtr) & 0xC0) == 0x80) {
                ++inPtr;
                --inLeft;
            }
        }
    }
    iconv_close(cd);
    return output;
}

} // namespace

QByteArray Windows1252::encode(const QString& text) {
    // Composed first, so that a letter and its combining accent become the one character that
    // Windows-1252 holds; what it does not hold is transliterated where iconv knows how.
    return convert("WINDOWS-1252//TRANSLIT", "UTF-8",
                   text.normalized(QString::NormalizationForm_C).toUtf8());
}

QString Windows1252::decode(const QByteArray& bytes) {
    return QString::fromUtf8(convert("UTF-8", "WINDOWS-1252", bytes));
}

QByteArray Windows1252::encodeLines(const QStringList& lines) {
    QByteArray content;
    for (const QString& line : lines)
        content += encode(line) + "\r\n";
    return content;
}
