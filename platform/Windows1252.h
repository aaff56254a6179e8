#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Single-byte Windows-1252 text: the encoding of the results file and of the mail records.
class Windows1252 {
public:
    // A character that Windows-1252 cannot hold is transliterated where the C library knows how
    // (after the current locale), and becomes "?" otherwise.
    static QByteArray encode(const QString& text);
    static QString decode(const QByteArray& bytes);
    // The lines, each followed by CR LF.
    static QByteArray encodeLines(const QStringList& lines);
};
