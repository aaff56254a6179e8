/*
 * Reads one mail or a whole mailbox with GMime and passes the mails to the handler one at a time.
 * For each mail a Walker goes down through multiparts, forwarded messages and attached .eml files,
 * and collects the attachments whose names are wanted. Each attachment carries the number, date
 * and ID of the innermost mail that held it. Problems are reported through the outcome for the
 * file and through the message for a single mail.
 */
#include "results/MailReader.h"

#include "platform/SafeFile.h"
#include "results/MimeLibrary.h"

#include <QFile>

#include <gmime/gmime.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>

namespace {

// Owned takes over one reference and drops it at the end of the scope. Objects that GMime only
// lends, such as the parts of a mail, must stay raw pointers.
struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using Owned = std::unique_ptr<T, Unref>;

// The parser's complaints that mean the structure of a mail is broken, not just untidy.
bool breaksStructure(GMimeParserWarning warning) {
    switch (warning) {
    case GMIME_WARN_MALFORMED_MULTIPART:
    case GMIME_WARN_TRUNCATED_MESSAGE:
    case GMIME_WARN_MALFORMED_MESSAGE:
    case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY:
    case GMIME_CRIT_NESTING_OVERFLOW:
    case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT:
        return true;
    default:
        return false;
    }
}

// The parser calls this for each complaint, with the flag as user data. The flag is only ever set
// here, so a later harmless warning cannot hide an earlier serious one.
void noteWarning(gint64, GMimeParserWarning warning, const gchar*, gpointer damaged) {
    if (breaksStructure(warning))
        *static_cast<bool*>(damaged) = true;
}

// Mail clients on Windows have named attachments after their whole path.
QString baseName(const char* name) {
    // Both kinds of slash count: "C:\Notas\result.txt" gives "result.txt". With no slash both
    // searches give -1, and adding 1 keeps the whole name.
    const QString text = QString::fromUtf8(name);
    return text.mid(
        std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\'))) + 1);
}

QDateTime dateOf(GMimeMessage* mail) {
    GDateTime* date = g_mime_message_get_date(mail);
    if (!date)
        return {};
    // In UTC: a zone of its own for every mail would cost memory, and only the moment counts.
    return QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(date), Qt::UTC);
}

// Writes the content with its transfer encoding, such as base64, undone. The bytes are copied
// because the memory stream goes away on return.
QByteArray contentOf(GMimeDataWrapper* wrapper) {
    const Owned<GMimeStream> decoded(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(wrapper, decoded.get());
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(decoded.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes->data),
                      static_cast<qsizetype>(bytes->len));
}

// What an attachment is told about the mail around it; index 0 is the outer mail, and mails inside
// it count from 1.
struct Envelope {
    int index = 0;
    QDateTime sent;
    QString messageId;
};

class Walker {
public:
    // Both arguments are held by reference and must outlive the walker.
    Walker(const QStringList& wanted, MailMessage& message) : wanted_(wanted), message_(message) {}

    void walkMessage(GMimeMessage* mail, int index) {
        const char* id = g_mime_message_get_message_id(mail);
        const Envelope envelope{index, dateOf(mail), QString::fromUtf8(id)};
        if (GMimeObject* body = g_mime_message_get_mime_part(mail))
            walk(body, envelope);
    }

private:
    void walk(GMimeObject* object, const Envelope& envelope) {
        if (GMIME_IS_MULTIPART(object)) {
            GMimeMultipart* multipart = GMIME_MULTIPART(object);
            const int count = g_mime_multipart_get_count(multipart);
            for (int i = 0; i < count; ++i)
                walk(g_mime_multipart_get_part(multipart, i), envelope);
        } else if (GMIME_IS_MESSAGE_PART(object)) {
            // Forwarded messages and attached .eml files share one counter, so two mails inside
            // the same outer mail never get the same index.
            if (GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object)))
                walkMessage(inner, ++forwarded_);
        } else if (GMIME_IS_PART(object)) {
            take(GMIME_PART(object), envelope);
        }
    }

    void take(GMimePart* part, const Envelope& envelope) {
        const char* rawName = g_mime_part_get_filename(part);
        // Parts without a file name, such as the usual body text, are passed over.
        if (!rawName)
            return;
        const QString name = baseName(rawName);
        // Mail clients attach a saved mail as application/octet-stream as often as not.
        const bool mail = name.endsWith(QStringLiteral(".eml"), Qt::CaseInsensitive);
        if (!mail && !wanted_.contains(name, Qt::CaseInsensitive))
            return;
        GMimeDataWrapper* wrapper = g_mime_part_get_content(part);
        if (!wrapper)
            return;
        // The length is that of the stored stream, checked before decoding so that a huge
        // attachment is not loaded into memory. Base64 takes about 4 bytes for every 3, so an
        // attachment encoded that way reaches the limit at a smaller decoded size.
        if (g_mime_stream_length(g_mime_data_wrapper_get_stream(wrapper)) >
            MailReader::MaxAttachmentBytes) {
            message_.oversized << name;
            return;
        }
        const QByteArray content = contentOf(wrapper);
        // An attached mail is opened for what it holds and is not itself listed as an attachment.
        if (mail) {
            walkAttachedMail(content);
            return;
        }
        const char* charset =
            g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
        message_.attachments << MailAttachment{name,           content,       QByteArray(charset),
                                               envelope.index, envelope.sent, envelope.messageId};
    }

    void walkAttachedMail(const QByteArray& content) {
        // A mail inside a mail inside a mail... is no pupil's; the depth stays bounded.
        if (attachedDepth_ >= MaxAttachedDepth)
            return;
        // The depth goes back down below, so several mails attached side by side each start from
        // the same depth.
        ++attachedDepth_;
        const Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(
            content.constData(), static_cast<size_t>(content.size())));
        const Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
        if (const Owned<GMimeMessage> inner{g_mime_parser_construct_message(parser.get(), nullptr)})
            walkMessage(inner.get(), ++forwarded_);
        --attachedDepth_;
    }

    static constexpr int MaxAttachedDepth = 4;

    const QStringList& wanted_;
    MailMessage& message_;
    int forwarded_ = 0;
    int attachedDepth_ = 0;
};

} // namespace

MailReader::Outcome MailReader::read(const QString& path, Format format,
                                     const QStringList& wantedNames,
                                     const std::function<void(const MailMessage&)>& handler) {
    MimeLibrary::start();
    Outcome outcome;
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is read at once, before another call can change it.
        outcome.openError = SafeFile::reason(errno, SafeFile::Access::Read);
        return outcome;
    }
    // The file stream takes the descriptor; the parser keeps its own reference to the stream.
    // Parts then point into the file instead of being copied into memory.
    const Owned<GMimeParser> parser(
        g_mime_parser_new_with_stream(Owned<GMimeStream>(g_mime_stream_fs_new(fd)).get()));
    g_mime_parser_set_format(parser.get(),
                             format == Format::Mbox ? GMIME_FORMAT_MBOX : GMIME_FORMAT_MESSAGE);
    bool damaged = false;
    // The options are no GObject, so they need their own free function instead of Unref.
    const std::unique_ptr<GMimeParserOptions, decltype(&g_mime_parser_options_free)> options(
        g_mime_parser_options_new(), &g_mime_parser_options_free);
    // The callback keeps the address of damaged, which is declared before the options and so
    // outlives them.
    g_mime_parser_options_set_warning_callback(options.get(), noteWarning, &damaged);
    do {
        // Cleared for each mail, or one broken mail would mark those after it in the mailbox.
        damaged = false;
        const Owned<GMimeMessage> mail(
            g_mime_parser_construct_message(parser.get(), options.get()));
        if (!mail) {
            // Failing on the first mail leaves the count at 0 and cutShort false; failing after at
            // least one means the mailbox broke off on the way.
            outcome.cutShort = outcome.messages > 0;
            break;
        }
        MailMessage message;
        message.number = ++outcome.messages;
        message.subject = QString::fromUtf8(g_mime_message_get_subject(mail.get()));
        // A new walker for each mail starts the numbering of inner mails afresh.
        Walker(wantedNames, message).walkMessage(mail.get(), 0);
        message.damaged = damaged;
        // The message lives only until the end of this round, so a handler that needs it later has
        // to copy it.
        handler(message);
    } while (format == Format::Mbox && !g_mime_parser_eos(parser.get()));
    return outcome;
}
