#pragma once

#include <QByteArray>

// Text of a mail part or a file, turned into UTF-8 after the character set it declares. The
// board writes result.txt in Windows-1252 and the results record in UTF-8, and mail clients
// label attachments as they see fit, so a label that does not fit the bytes is not trusted.
namespace TextCharset {

// Without a label, or labelled UTF-8, ASCII, ISO-8859-1, Windows-1252, or the Central European
// sets (the labels that clients put on these files whatever their bytes), the bytes are UTF-8 when
// they are valid UTF-8, which text in a single-byte set practically never is, and Windows-1252
// otherwise, as it holds the other two. Any other label is followed; when it does not fit the
// bytes, as without a label.
QByteArray toUtf8(const QByteArray& bytes, const QByteArray& declared = {});

} // namespace TextCharset
