#pragma once

#include <QString>
#include <QStringList>

// Several files packed into one, for the mail programs that take a single attachment: a saved
// mail (RFC 5322, MIME multipart/mixed) that carries each file as an attachment, which mail
// readers, and the teachers' tool, open as they open any saved mail.
namespace MailBundle {

// The file name the teachers' tool knows the pupils' bundles by.
extern const QString FileName;

// The message's text: each file as a base64 part named after it; .txt files are declared as
// Windows-1252 text and .csv files as UTF-8, as the program writes them. Raises AppError when a
// file cannot be read.
QByteArray compose(const QString& subject, const QStringList& files);

} // namespace MailBundle
