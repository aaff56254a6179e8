#pragma once

#include <QByteArray>

// Text of a mail part or a file, turned into UTF-8 after the character set it declares. The
// board writes result.txt in Windows-1252 and the results record in UTF-8, and mail clients
// label attachments as they see fit, so a label that does not fit the bytes is not trusted.
namespace TextCharset {

// Without a label, or with one that does not fit, the bytes are UTF-8 when they are valid UTF-8
// and Windows-1252 otherwise. ISO-8859-1 and ASCII labels are read as Windows-1252, which holds
// them both, as web browsers do.
QByteArray toUtf8(const QByteArray& bytes, const QByteArray& declared = {});

} // namespace TextCharset
