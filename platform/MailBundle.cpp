/*
 * Builds a mail message in memory: compose writes the headers, then for each path a part with its
 * own headers and the file's bytes in base64, and last the closing boundary. The parts follow the
 * order of the list. Files are read whole, and an AppError from readWhole leaves compose with no
 * partial message returned.
 */
#include "platform/MailBundle.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace MailBundle {

const QString FileName = QStringLiteral("revadiz-resultados.eml");

namespace {

constexpr qsizetype Base64LineLength = 76;

// Goes by the file name's ending alone; the bytes are not looked at.
QByteArray contentType(const QString& fileName) {
    if (fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return "text/csv; charset=utf-8";
    if (fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return "text/plain; charset=windows-1252";
    return "application/octet-stream";
}

// A header value in plain ASCII as it stands, otherwise as an RFC 2047 encoded word.
QByteArray headerText(const QString& text) {
    // The quote is ruled out because part puts the result between quotes, and control characters
    // because a line break would end the header line.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"');
    });
    return ascii ? text.toLatin1() : "=?utf-8?b?" + text.toUtf8().toBase64() + "?=";
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(
            QCoreApplication::translate("MailBundle", "No se puede leer el archivo \"%1\": %2")
                .arg(path, file.errorString()));
    return file.readAll();
}

QByteArray part(const QString& path) {
    const QByteArray name = headerText(QFileInfo(path).fileName());
    QByteArray text = "Content-Type: " + contentType(path) + "; name=\"" + name + "\"\r\n" +
                      "Content-Disposition: attachment; filename=\"" + name + "\"\r\n" +
                      "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = readWhole(path).toBase64();
    // 100 bytes become 136 characters, written as lines of 76 and 60; an empty file writes none.
    for (qsizetype at = 0; at < encoded.size(); at += Base64LineLength)
        text += encoded.mid(at, Base64LineLength) + "\r\n";
    return text;
}

} // namespace

QByteArray compose(const QString& subject, const QStringList& files) {
    // The underscore is not in the base64 alphabet, so no line of a file's content can match the
    // boundary.
    const QByteArray boundary =
        "=_revadiz_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray text = "MIME-Version: 1.0\r\n"
                      "Date: " +
                      QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() +
                      "\r\n"
                      "Subject: " +
                      headerText(subject) +
                      "\r\n"
                      "Content-Type: multipart/mixed; boundary=\"" +
                      boundary + "\"\r\n\r\n";
    for (const QString& path : files)
        text += "--" + boundary + "\r\n" + part(path);
    return text + "--" + boundary + "--\r\n";
}

} // namespace MailBundle
