#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

// Sends one text file to the user's mail client, as an attachment or as the message body,
// always through the client's compose window, and tells the outcome through its events. It is
// invisible at run time.
class TQuorMail : public QWidget {
    Q_OBJECT

public:
    using TQuorNotifyEvent = std::function<void(TQuorMail* sender, const QString& docName)>;
    using TQuorErrorNotifyEvent = std::function<void(TQuorMail* sender, std::uint32_t errorNumber,
                                                     const QString& errorMessage)>;

    static constexpr int RecipientLength = 256;
    // What About always reads, whatever was written to it.
    static const QString Credit;

    explicit TQuorMail(QWidget* owner = nullptr);

    const QString& Destinatary() const { return destinatary_; }
    void setDestinatary(const QString& value);
    const QString& Direction() const { return direction_; }
    void setDirection(const QString& value);
    const QString& Subject() const { return subject_; }
    void setSubject(const QString& value);
    const QString& Source() const { return source_; }
    // Keeps a new value only when a file of that name exists at this moment.
    void setSource(const QString& value);
    QString About() const;
    void setAbout(const QString& value) { aboutStore_ = value; }
    bool AddDate() const { return addDate_; }
    void setAddDate(bool value);
    bool Attachment() const { return attachment_; }
    void setAttachment(bool value);
    // Further files attached after Source in attachment mode; those that do not exist when the
    // message is handed over are left out.
    const QStringList& ExtraAttachments() const { return extraAttachments_; }
    void setExtraAttachments(const QStringList& paths) { extraAttachments_ = paths; }
    // Where the attachments are packed into one file when the only way to the mail program takes
    // a single attachment; empty: each file is offered as it is.
    const QString& BundleFile() const { return bundleFile_; }
    void setBundleFile(const QString& path) { bundleFile_ = path; }

    TQuorNotifyEvent OnBeginDocument;
    TQuorNotifyEvent OnEndDocument;
    TQuorErrorNotifyEvent OnErrorSend;
    TQuorNotifyEvent OnCancelSend;
    TQuorNotifyEvent OnFileNotExists;
    // The mail program took the message, but whether its compose window holds every file cannot
    // be known: a program reached through xdg-email, or one without an account yet.
    TQuorNotifyEvent OnUnconfirmedSend;

    // Raises OnFileNotExists alone when there is no file at Source; otherwise OnBeginDocument,
    // then OnCancelSend or OnErrorSend when the send did not go through, or OnUnconfirmedSend,
    // then OnEndDocument.
    // In body mode a document that cannot be read raises AppError and no event.
    void Send();

    // The message text of a Simple MAPI result code; empty for codes without one.
    static QString errorMessage(std::uint32_t code);
    // "yyyy/mm/dd hh:nn" with the separators of the user's locale.
    static QString sendingDate(const QDateTime& when, const QLocale& locale);
    // Everything up to and including the last "/" of a path; empty when it has none.
    static QString directoryPart(const QString& path);
    // The document's lines, each followed by CR LF; a final line break adds no empty line.
    static QString noteTextOf(const QString& document);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString readDocument() const;
    void deliver(const QString& noteText, bool withAttachment);
    void fire(const TQuorNotifyEvent& event);

    bool addDate_ = false;
    bool attachment_ = false;
    QString aboutStore_;
    QString source_;
    QString destinatary_;
    QString direction_;
    QString subject_;
    QStringList extraAttachments_;
    QString bundleFile_;
};
