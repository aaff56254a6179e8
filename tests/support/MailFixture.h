#pragma once

#include "model/ResultsRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Mails and results files as the pupils' program and their mail clients make them, written byte
// by byte, for the tests and the benchmark of the teachers' tool.
namespace MailFixture {

// Plain leaves the content as it is, as a forwarded mail (message/rfc822) must be.
enum class Encoding { Base64, QuotedPrintable, Plain };

struct Attachment {
    QString fileName;
    QByteArray content;
    QByteArray contentType = "text/plain";
    QByteArray charset; // left out of the header when empty
    Encoding encoding = Encoding::Base64;
};

struct Mail {
    QString from = QStringLiteral("alumno@example.org");
    QString subject = QStringLiteral("Resultados del test de Revadiz Ivuvode: / 2026/03/09 10:05");
    QString body = QStringLiteral(" /home/alumno/");
    QList<Attachment> attachments;
    QByteArray date = "Mon, 09 Mar 2026 10:05:00 +0100";
    QByteArray messageId; // left out when empty
    // A mail forwarded inside another needs a boundary of its own.
    QByteArray boundary = "=_revadiz_frontera_7Fq2";
};

// A results record: the header and the rows, CR LF after each line.
QByteArray record(const QList<ResultsRow>& rows);
// One row of a pupil's record, made at the given minute of a lesson: one wrong square for each
// mistake, from the first square on, and the other squares right.
ResultsRow row(const QString& pupil, const QString& group, int minute,
               const QList<Mistake>& mistakes);
// A row of 3º A (none without a pupil) with the given right views of a deal of 12 (0 dealt: the
// same deal corrected again), at a minute of the lesson, in a run (empty: as earlier versions).
ResultsRow scoredRow(const QString& pupil, int right, int minute, const QString& run,
                     int dealt = 12);
// A block of result.txt in Windows-1252 with CR LF line ends.
QByteArray reportBlock(const QString& pupil, const QString& group, int right, int dealt);

Attachment recordAttachment(const QList<ResultsRow>& rows, Encoding encoding = Encoding::Base64);
Attachment reportAttachment(const QByteArray& report,
                            Encoding encoding = Encoding::QuotedPrintable);

// The mail as a .eml file holds it: CR LF line ends.
QByteArray message(const Mail& mail);
// The mail as one entry of an mbox file: a "From " line first, LF line ends, body lines that
// begin with "From " escaped with ">", and a blank line after it.
QByteArray mboxEntry(const Mail& mail);

QByteArray quotedPrintable(const QByteArray& bytes);

// The one file that the pupils' program attaches when the mail program takes only one,
// revadiz-resultados.eml: a message with no sender or recipient that holds result.txt and the
// run's record, both in base64.
QByteArray bundle(const QByteArray& report, const QByteArray& record);
const QString BundleName = QStringLiteral("revadiz-resultados.eml");

} // namespace MailFixture
