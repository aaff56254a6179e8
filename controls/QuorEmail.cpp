/*
 * Sends one document by MAPI, either attached to the mail or as the text of its body. Send()
 * checks the file and prepares the note, and deliver() builds the message, hands it over and turns
 * the outcome into events. Callers set the properties first and learn the result from the
 * callbacks, except that a document that cannot be read in body mode raises AppError.
 */
#include "controls/QuorEmail.h"

#include "platform/AppError.h"
#include "platform/Mapi.h"
#include "platform/Random.h"
#include "platform/RtfText.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

namespace {

constexpr int kSide = 26;
constexpr int kDocumentNames = 13; // "Document0" to "Document12"

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

// The first character of a format that is neither a letter nor a digit; the fallback otherwise.
QChar separatorIn(const QString& format, QChar fallback) {
    // Quotes and spaces are passed over as well, so "dd.MM.yy" gives "." and "H:mm" gives ":".
    // Never returning a quote matters to sendingDate(), which puts the result between quotes.
    for (const QChar c : format) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('\'') && !c.isSpace())
            return c;
    }
    return fallback;
}

} // namespace

const QString TQuorMail::Credit =
    QStringLiteral("QuorMail, componente de envío de correo del equipo Revadiz Ivuvode");

TQuorMail::TQuorMail(QWidget* owner) : QWidget(owner) {
    aboutStore_ = Credit;
    setVisible(false);
    resize(kSide, kSide);
}

void TQuorMail::setDestinatary(const QString& value) {
    if (value != destinatary_)
        destinatary_ = value;
}

void TQuorMail::setDirection(const QString& value) {
    if (value != direction_)
        direction_ = value;
}

void TQuorMail::setSubject(const QString& value) {
    if (value != subject_)
        subject_ = value;
}

void TQuorMail::setSource(const QString& value) {
    if (value == source_)
        return;
    // A path that names no file is stored as empty, so the file must exist before it is set here.
    // Setting the same path again once the file is there works, because the comparison above is
    // with the empty text.
    source_ = fileExists(value) ? value : QString();
}

QString TQuorMail::About() const {
    return Credit;
}

void TQuorMail::setAddDate(bool value) {
    if (value != addDate_)
        addDate_ = value;
}

void TQuorMail::setAttachment(bool value) {
    if (value != attachment_)
        attachment_ = value;
}

void TQuorMail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(Qt::blue, Qt::DiagCrossPattern));
}

// Codes without a sentence give an empty text; OnErrorSend still passes the number, so its handler
// can tell them apart.
QString TQuorMail::errorMessage(std::uint32_t code) {
    switch (code) {
    case 2:
        return QStringLiteral("One or more unspecified errors occurred.");
    case 3:
        return QStringLiteral("There was no default logon, and the user failed to log on "
                              "successfully when the logon dialog box was displayed.");
    case 5:
        return QStringLiteral("There was insufficient memory to proceed.");
    case 9:
        return QStringLiteral("There were too many file attachments.");
    case 10:
        return QStringLiteral("There were too many recipients.");
    case 11:
        return QStringLiteral("The specified attachment was not found.");
    case 12:
        return QStringLiteral("The specified attachment could not be open.");
    case 14:
        return QStringLiteral("A recipient did not appear in the address list.");
    case 15:
        return QStringLiteral("The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC.");
    case 18:
        return QStringLiteral("The text in the message was too large to sent.");
    case 21:
        return QStringLiteral("A recipient matched more than one of the recipient descriptor "
                              "structures and MAPI_DIALOG was not set.");
    default:
        return {};
    }
}

QString TQuorMail::sendingDate(const QDateTime& when, const QLocale& locale) {
    const QChar date = separatorIn(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar time = separatorIn(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    // The quotes make the separators literal for QDateTime. With "." and ":" the result reads as
    // yyyy.MM.dd HH:mm: year first whatever the locale, which supplies only the separators.
    return when.toString(QStringLiteral("yyyy'%1'MM'%1'dd HH'%2'mm").arg(date, time));
}

// Keeps the final slash: "C:/a/b.txt" gives "C:/a/". Without a slash lastIndexOf gives -1, so
// left(0) returns an empty text.
QString TQuorMail::directoryPart(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString TQuorMail::noteTextOf(const QString& document) {
    QString normalized = document;
    // Pairs go first; otherwise the "\r" of each pair would become a line of its own.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty piece after the last break, which is no line.
    // Only one such piece is dropped, so blank lines at the end survive except for that one. An
    // empty document gives an empty note.
    if (lines.last().isEmpty())
        lines.removeLast();
    QString note;
    for (const QString& line : lines)
        note += line + QStringLiteral("\r\n");
    return note;
}

// Callbacks may be left unset. The handler gets the source path as the document's name.
void TQuorMail::fire(const TQuorNotifyEvent& event) {
    if (event)
        event(this, source_);
}

void TQuorMail::Send() {
    // Checked again although setSource() did so, since the file may have been removed in between.
    // No other event follows this one.
    if (!fileExists(source_)) {
        fire(OnFileNotExists);
        return;
    }
    hide();
    if (attachment_) {
        // The note is a blank and the document's folder; the blank at position 0 is where
        // deliver() places the attachment.
        deliver(QStringLiteral(" ") + directoryPart(source_), true);
        return;
    }
    // Body mode: the document goes through a hidden text control on the window, as its lines.
    auto document = std::make_unique<QPlainTextEdit>(window());
    document->setVisible(false);
    Random::shared().randomize();
    document->setObjectName(
        QStringLiteral("Document%1").arg(Random::shared().random(kDocumentNames)));
    document->setGeometry(0, 0, 0, 0);
    document->setLineWrapMode(QPlainTextEdit::NoWrap);
    document->clear();
    // A failure to read throws from here, before deliver() has fired OnBeginDocument, and the
    // unique_ptr still removes the control from the window.
    document->setPlainText(readDocument());
    deliver(noteTextOf(document->toPlainText()), false);
}

QString TQuorMail::readDocument() const {
    QFile file(source_);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(source_, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got without reporting a failure, so the error is asked for
    // separately; otherwise a cut-off document would be mailed as if whole.
    if (file.error() != QFileDevice::NoError) {
        throw AppError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(source_, file.errorString()));
    }
    // RTF is reduced to its text; other bytes are read as Windows-1252.
    QString text = RtfText::isRtf(bytes) ? RtfText::toPlainText(bytes) : Windows1252::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The MAPI records hold bare pointers into the byte arrays made here, so these must stay alive and
// unchanged until sendMail() has returned.
void TQuorMail::deliver(const QString& noteText, bool withAttachment) {
    // Recipient texts are held to 256 characters, as the records' buffers are.
    const QByteArray name = destinatary_.left(RecipientLength).toUtf8();
    const QByteArray address = direction_.left(RecipientLength).toUtf8();
    const QByteArray note = noteText.toUtf8();
    Mapi::MapiRecipDesc recipient{0, Mapi::MAPI_TO, name.constData(), address.constData(),
                                  0, nullptr};
    // Source is rendered at the note's leading blank; the others have no place in the text.
    QByteArrayList paths{source_.toUtf8()};
    // Extra files that no longer exist are left out without an event.
    for (const QString& extra : extraAttachments_) {
        if (fileExists(extra))
            paths << extra.toUtf8();
    }
    std::vector<Mapi::MapiFileDesc> files;
    // Iterated as const so that the list does not detach: the pointers stored in files must point
    // into paths itself.
    for (const QByteArray& path : std::as_const(paths)) {
        const Mapi::ULONG position = files.empty() ? 0 : Mapi::NoPosition;
        files.push_back({0, Mapi::MAPI_OLE_STATIC, position, path.constData(), nullptr, nullptr});
    }

    // Fired before the subject is read, so a handler may still change the subject or the date
    // setting. The recipient, note and file list are already fixed by then.
    fire(OnBeginDocument);
    QString subjectText = subject_;
    if (addDate_) {
        subjectText +=
            QStringLiteral(" / ") + sendingDate(QDateTime::currentDateTime(), QLocale::system());
    }
    const QByteArray subject = subjectText.toUtf8();
    // One recipient. In body mode the file count is 0 and the list null, so neither the source nor
    // the extra files are attached.
    const Mapi::MapiMessage message{0,
                                    subject.constData(),
                                    note.constData(),
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    0,
                                    nullptr,
                                    1,
                                    &recipient,
                                    withAttachment ? Mapi::ULONG(files.size()) : 0u,
                                    withAttachment ? files.data() : nullptr};
    const Mapi::Delivery delivery = Mapi::sendMail(message, bundleFile_);
    // At most one of the three outcome events fires; a confirmed success has none of its own.
    if (delivery.code == Mapi::MAPI_USER_ABORT) {
        fire(OnCancelSend);
    } else if (delivery.code != Mapi::SUCCESS_SUCCESS) {
        if (OnErrorSend)
            OnErrorSend(this, delivery.code, errorMessage(delivery.code));
    } else if (!delivery.confirmed) {
        fire(OnUnconfirmedSend);
    }
    // Follows a cancelled, failed or unconfirmed send too, so a handler that announces success has
    // to remember what came before.
    fire(OnEndDocument);
}
