/*
 * Builds results rows and reports, wraps them as attachments and assembles these into multipart
 * mails as raw bytes. attachmentPart() turns each attachment into one MIME part in its transfer
 * encoding, and message() and bundle() join such parts between boundary lines; mboxEntry() then
 * rewrites what message() gives. Nothing is kept here between calls, and contents are not searched
 * for the boundary, so they must not contain it.
 */
#include "MailFixture.h"

#include "model/BoardModel.h"
#include "model/Report.h"
#include "platform/Windows1252.h"

#include <QStringList>

namespace {

// Cuts the encoded text at 76 characters, the longest line MIME allows: 60 bytes give 80
// characters, so one line of 76 and one of 4. Empty content gives no line.
QByteArray base64Lines(const QByteArray& bytes) {
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        lines += encoded.mid(i, 76) + "\r\n";
    return lines;
}

QByteArray encoded(const MailFixture::Attachment& attachment) {
    switch (attachment.encoding) {
    case MailFixture::Encoding::Base64:
        return base64Lines(attachment.content);
    case MailFixture::Encoding::QuotedPrintable:
        // This line break belongs to the boundary that follows, so content ending in CR LF keeps
        // its own last line end.
        return MailFixture::quotedPrintable(attachment.content) + "\r\n";
    case MailFixture::Encoding::Plain:
        break;
    }
    // The next boundary must begin a line, so a line break is added when the content does not end
    // in one.
    return attachment.content.endsWith('\n') ? attachment.content : attachment.content + "\r\n";
}

QByteArray encodingName(MailFixture::Encoding encoding) {
    switch (encoding) {
    case MailFixture::Encoding::Base64:
        return "base64";
    case MailFixture::Encoding::QuotedPrintable:
        return "quoted-printable";
    case MailFixture::Encoding::Plain:
        break;
    }
    return "8bit";
}

// A file name as a quoted string: backslashes and quotes escaped.
QByteArray quotedName(const QString& fileName) {
    QByteArray name = fileName.toUtf8();
    // Backslashes go first; the other way round, those put before the quotes would be doubled too.
    name.replace("\\", "\\\\").replace("\"", "\\\"");
    return "\"" + name + "\"";
}

QByteArray attachmentPart(const MailFixture::Attachment& attachment, const QByteArray& boundary) {
    const QByteArray name = quotedName(attachment.fileName);
    QByteArray type = "Content-Type: " + attachment.contentType + "; name=" + name;
    if (!attachment.charset.isEmpty())
        type += "; charset=" + attachment.charset;
    return "--" + boundary + "\r\n" + type + "\r\n" +
           "Content-Disposition: attachment; filename=" + name + "\r\n" +
           "Content-Transfer-Encoding: " + encodingName(attachment.encoding) + "\r\n\r\n" +
           encoded(attachment);
}

} // namespace

QByteArray MailFixture::record(const QList<ResultsRow>& rows) {
    QByteArray text = ResultsRecord::header().toUtf8() + "\r\n";
    for (const ResultsRow& row : rows)
        text += ResultsRecord::format(row).toUtf8() + "\r\n";
    return text;
}

// Takes at most BoardModel::ViewCount mistakes, since each is stored at its own index and right is
// what remains. Minutes count from 10:00 on a fixed day: 75 gives 11:15 and the sheet 15-hoja.bmp.
ResultsRow MailFixture::row(const QString& pupil, const QString& group, int minute,
                            const QList<Mistake>& mistakes) {
    ResultsRow row;
    row.when = QDateTime(QDate(2026, 3, 9), QTime(10, 0).addSecs(60 * minute));
    row.pupil = pupil;
    row.group = group;
    row.sheet = QStringLiteral("%1-hoja.bmp").arg(minute % 30, 2, 10, QLatin1Char('0'));
    row.dealt = BoardModel::ViewCount;
    row.right = BoardModel::ViewCount - static_cast<int>(mistakes.size());
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        row.placed[static_cast<std::size_t>(k - 1)] = k;
    for (qsizetype i = 0; i < mistakes.size(); ++i) {
        const auto square = static_cast<std::size_t>(i);
        row.mistakes[square] = mistakes[i];
        // A square left empty holds no view; any other mistake holds a view of another square.
        row.placed[square] = mistakes[i] == Mistake::Empty ? 0 : static_cast<int>(i + 1) % 12 + 1;
    }
    return row;
}

ResultsRow MailFixture::scoredRow(const QString& pupil, int right, int minute, const QString& run,
                                  int dealt) {
    // The missing views become empty squares from the first one on, so right must lie between 0
    // and BoardModel::ViewCount.
    const QList<Mistake> mistakes(BoardModel::ViewCount - right, Mistake::Empty);
    ResultsRow made =
        row(pupil, pupil.isEmpty() ? QString() : QStringLiteral("3º A"), minute, mistakes);
    // Replaces the full deal that row() set; right and the squares stay as they are.
    made.dealt = dealt;
    made.run = run;
    return made;
}

QByteArray MailFixture::reportBlock(const QString& pupil, const QString& group, int right,
                                    int dealt) {
    BoardModel model;
    model.NombreAlumno = pupil;
    model.CursoGrupo = group;
    model.Aciertos = right;
    model.TotalVistas = dealt;
    // The text comes from the program's own Report::block(), so the fixture follows its format.
    return Windows1252::encodeLines(Report::block(model));
}

MailFixture::Attachment MailFixture::recordAttachment(const QList<ResultsRow>& rows,
                                                      Encoding encoding) {
    return {ResultsRecord::FileName, record(rows), "text/csv", "utf-8", encoding};
}

MailFixture::Attachment MailFixture::reportAttachment(const QByteArray& report, Encoding encoding) {
    // The charset named here has to match the bytes that reportBlock() makes.
    return {QStringLiteral("result.txt"), report, "text/plain", "windows-1252", encoding};
}

QByteArray MailFixture::message(const Mail& mail) {
    QByteArray text =
        "From: " + mail.from.toUtf8() + "\r\n" + "To: profesor@example.org\r\n" +
        "Subject: " + mail.subject.toUtf8() + "\r\n" + "Date: " + mail.date + "\r\n" +
        (mail.messageId.isEmpty() ? QByteArray() : "Message-ID: <" + mail.messageId + ">\r\n") +
        "MIME-Version: 1.0\r\n" + "Content-Type: multipart/mixed; boundary=\"" + mail.boundary +
        "\"\r\n\r\n" + "This is a multi-part message in MIME format.\r\n" + "--" + mail.boundary +
        "\r\n" + "Content-Type: text/plain; charset=utf-8\r\n" +
        "Content-Transfer-Encoding: 8bit\r\n\r\n" + mail.body.toUtf8() + "\r\n";
    for (const Attachment& attachment : mail.attachments)
        text += attachmentPart(attachment, mail.boundary);
    return text + "--" + mail.boundary + "--\r\n";
}

QByteArray MailFixture::bundle(const QByteArray& report, const QByteArray& record) {
    // Differs from the default boundary of Mail, so a bundle attached as Plain cannot end the
    // outer message early.
    const QByteArray boundary = "=_revadiz_paquete_3Kx9";
    return "MIME-Version: 1.0\r\n"
           "Subject: Resultados del test de Revadiz Ivuvode: / 2026/03/09 10:05\r\n"
           "Date: Mon, 09 Mar 2026 10:05:00 +0100\r\n"
           "Content-Type: multipart/mixed; boundary=\"" +
           boundary + "\"\r\n\r\n" +
           attachmentPart({QStringLiteral("result.txt"), report, "text/plain", "windows-1252"},
                          boundary) +
           attachmentPart({ResultsRecord::FileName, record, "text/csv", "utf-8"}, boundary) + "--" +
           boundary + "--\r\n";
}

QByteArray MailFixture::mboxEntry(const Mail& mail) {
    QByteArray entry = "From " + mail.from.toUtf8() + " Mon Mar  9 10:05:00 2026\n";
    // The message ends in a line break, so the last piece is empty and becomes the blank line that
    // closes the entry.
    for (QByteArray line : message(mail).split('\n')) {
        line.chop(line.endsWith('\r') ? 1 : 0);
        // The space matters: the "From:" header has a colon there and is left alone.
        if (line.startsWith("From "))
            line.prepend('>');
        entry += line + "\n";
    }
    return entry;
}

QByteArray MailFixture::quotedPrintable(const QByteArray& bytes) {
    QByteArray out;
    qsizetype column = 0;
    const auto put = [&](const QByteArray& piece) {
        // A soft line break keeps every encoded line under 76 characters.
        if (column + piece.size() > 75) {
            // A piece is never split: at column 73 an escape of three characters would reach 76,
            // so it moves to the next line, and the "=" still fits on this one.
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Only a CR LF pair stays a real line break; a lone CR or LF is escaped below as =0D or
        // =0A.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += "\r\n";
            column = 0;
            ++i;
        } else if ((c >= 33 && c <= 126 && c != '=') ||
                   (c == ' ' && i + 1 < bytes.size() && bytes[i + 1] != '\r')) {
            put(QByteArray(1, static_cast<char>(c)));
        } else {
            // A space before a CR or at the very end also comes here and becomes =20, since
            // trailing spaces can be lost on the way. The padding keeps two digits: a tab gives
            // =09.
            put("=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
        }
    }
    return out;
}
