#pragma once

#include <QByteArray>
#include <QString>

// The plain text of a rich-text (RTF) document: paragraphs become line breaks, control words and
// hidden groups (font and colour tables, pictures, document information) are dropped, escaped
// characters are decoded.
class RtfText {
public:
    static bool isRtf(const QByteArray& data);
    static QString toPlainText(const QByteArray& data);
};
