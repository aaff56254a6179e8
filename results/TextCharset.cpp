#include "results/TextCharset.h"

#include "platform/Windows1252.h"
#include "results/MimeLibrary.h"

#include <gmime/gmime.h>

#include <memory>
#include <optional>

namespace {

QByteArray guessed(const QByteArray& bytes) {
    return bytes.isValidUtf8() ? bytes : Windows1252::decode(bytes).toUtf8();
}

// The comparison is exact, so name must come trimmed and in lower case, as toUtf8() passes it.
bool isOneOf(const QByteArray& name, std::initializer_list<const char*> names) {
    for (const char* known : names)
        if (name == known)
            return true;
    return false;
}

// Any other character set, through GMime's table of names and the C library's converters.
std::optional<QByteArray> converted(const QByteArray& bytes, const QByteArray& charset) {
    MimeLibrary::start();
    iconv_t cd = g_mime_iconv_open("UTF-8", charset.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_mime_iconv_strndup(cd, bytes.constData(), static_cast<size_t>(bytes.size())), &g_free);
    g_mime_iconv_close(cd);
    // Null means that the conversion failed; like an unknown name above, it sends toUtf8() back to
    // guessed().
    if (!text)
        return std::nullopt;
    return QByteArray(text.get());
}

} // namespace

QByteArray TextCharset::toUtf8(const QByteArray& bytes, const QByteArray& declared) {
    const QByteArray name = declared.trimmed().toLower();
    // Thunderbird labels the Windows-1252 of result.txt as the Central European set it guesses,
    // which would turn "ñ" into "ń" and "º" into "ş".
    if (name.isEmpty() ||
        isOneOf(name, {"utf-8", "utf8", "us-ascii", "ascii", "windows-1252", "cp1252", "iso-8859-1",
                       "iso8859-1", "latin1", "windows-1250", "cp1250", "iso-8859-2"}))
        return guessed(bytes);
    if (auto text = converted(bytes, name))
        return *text;
    return guessed(bytes);
}
