#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// An attached file that the reader was asked for.
struct MailAttachment {
    QString fileName;   // as the mail names it, without any folder part
    QByteArray content; // the transfer encoding undone
    QByteArray charset; // the part's declared character set; empty when it declares none
    // 0 for the mail itself; 1, 2... for mails forwarded or attached inside it, in order.
    int message = 0;
    // The Date and Message-ID of the mail that holds the file: they tell two sends apart.
    QDateTime sent;
    QString messageId;
};

// One mail of a file, with the attachments asked for.
struct MailMessage {
    int number = 0;       // 1 for the file's first mail
    bool damaged = false; // cut short or with broken MIME structure
    QString subject;
    QStringList oversized; // attachments asked for but too big to be a pupil's results
    QList<MailAttachment> attachments;
};

// Reads saved mails with GMime: one message (.eml) or a whole mbox, one mail at a time, so that
// memory stays the same however big the file. Only the attachments asked for are decoded, and
// attached mails: as message/rfc822 parts, or as files named *.eml, whatever their type says.
class MailReader {
public:
    enum class Format { Message, Mbox };

    struct Outcome {
        QString openError;     // the system's reason when the file could not be opened
        int messages = 0;      // none when the file is not mail
        bool cutShort = false; // an mbox whose rest after some mails could not be read
    };

    static constexpr qint64 MaxAttachmentBytes = 64 * 1024 * 1024;

    // The handler is called for every mail in the file, in order. wantedNames are compared
    // without regard to case.
    static Outcome read(const QString& path, Format format, const QStringList& wantedNames,
                        const std::function<void(const MailMessage&)>& handler);
};
