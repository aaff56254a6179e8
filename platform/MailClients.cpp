#include "platform/MailClients.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace MailClients {

namespace {

QString fileUrl(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// Thunderbird reads a quoted value up to the next quote followed by a comma and knows no escape,
// so a straight quote inside a text becomes the typographic one, which reads the same.
QString composeText(const QString& value) {
    QString safe = value;
    return safe.replace(QLatin1Char('\''), QChar(0x2019));
}

// In a file URL the quote and the comma (which separates attachments) can be percent-encoded
// without changing the file named.
QString composeAttachment(const QString& path) {
    return fileUrl(path)
        .replace(QLatin1Char('\''), QStringLiteral("%27"))
        .replace(QLatin1Char(','), QStringLiteral("%2C"));
}

QString encoded(const QString& text, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

// xdg-email and KMail take the same options: the first argument, then subject, body, each
// attachment (as a path or as a file URL) and the recipients.
QStringList optionArguments(const QString& first, const Composition& message, bool fileUrls) {
    QStringList args{first};
    // xdg-email refuses an empty text ("text argument missing"): leave the option out.
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const QString& path : message.attachments)
        args << QStringLiteral("--attach") << (fileUrls ? fileUrl(path) : path);
    // The recipients always go as mailto: addresses, so that no text can be taken for an option.
    for (const QString& address : message.to)
        args << QStringLiteral("mailto:") + encoded(address, "@");
    return args;
}

QStringList clawsArguments(const Composition& message) {
    QStringList args{QStringLiteral("--compose"), mailtoUrl(message, false)};
    if (!message.attachments.isEmpty())
        args << QStringLiteral("--attach") << message.attachments;
    return args;
}

bool anyFileMatches(const QStringList& files, const QRegularExpression& pattern) {
    for (const QString& path : files) {
        QFile file(path);
        // A settings file of a mail program is small; anything larger is not one.
        if (file.size() < 16 * 1024 * 1024 && file.open(QIODevice::ReadOnly) &&
            pattern.match(QString::fromUtf8(file.readAll())).hasMatch())
            return true;
    }
    return false;
}

QStringList filesIn(const QString& folder, const QString& pattern) {
    QStringList files;
    for (const QFileInfo& info : QDir(folder).entryInfoList({pattern}, QDir::Files))
        files << info.filePath();
    return files;
}

QStringList thunderbirdPrefs(const QString& home) {
    // Debian's package, the older Debian name, the snap and the flatpak; a profile a folder.
    QStringList files;
    for (const QString& root :
         {QStringLiteral("/.thunderbird"), QStringLiteral("/.mozilla-thunderbird"),
          QStringLiteral("/snap/thunderbird/common/.thunderbird"),
          QStringLiteral("/.var/app/org.mozilla.Thunderbird/.thunderbird")}) {
        const QDir profiles(home + root);
        for (const QString& profile : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files << profiles.filePath(profile + QStringLiteral("/prefs.js"));
    }
    return files;
}

} // namespace

Kind kindOf(const QString& desktopEntry) {
    const QString name = desktopEntry.toLower();
    if (name.contains(QStringLiteral("thunderbird")))
        return Kind::Thunderbird;
    if (name.contains(QStringLiteral("claws")))
        return Kind::ClawsMail;
    if (name.contains(QStringLiteral("evolution")))
        return Kind::Evolution;
    if (name.contains(QStringLiteral("kmail")))
        return Kind::KMail;
    return Kind::Other;
}

QString thunderbirdComposeArgument(const Composition& message) {
    QStringList fields;
    const auto add = [&fields](const QString& name, const QString& value) {
        if (!value.isEmpty())
            fields << name + QStringLiteral("='") + value + QLatin1Char('\'');
    };
    add(QStringLiteral("to"), composeText(message.to.join(QLatin1Char(','))));
    add(QStringLiteral("subject"), composeText(message.subject));
    add(QStringLiteral("body"), composeText(message.body));
    QStringList urls;
    for (const QString& path : message.attachments)
        urls << composeAttachment(path);
    add(QStringLiteral("attachment"), urls.join(QLatin1Char(',')));
    return fields.join(QLatin1Char(','));
}

QString mailtoUrl(const Composition& message, bool withAttachments) {
    QStringList to;
    for (const QString& address : message.to)
        to << encoded(address, "@");
    QStringList fields;
    if (!message.subject.isEmpty())
        fields << QStringLiteral("subject=") + encoded(message.subject);
    if (!message.body.isEmpty())
        fields << QStringLiteral("body=") + encoded(message.body);
    if (withAttachments) {
        for (const QString& path : message.attachments)
            fields << QStringLiteral("attach=") + encoded(fileUrl(path));
    }
    QString url = QStringLiteral("mailto:") + to.join(QLatin1Char(','));
    if (!fields.isEmpty())
        url += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    return url;
}

Command composeCommand(Kind kind, const Composition& message) {
    switch (kind) {
    case Kind::Thunderbird:
        return {QStringLiteral("thunderbird"),
                {QStringLiteral("-compose"), thunderbirdComposeArgument(message)}};
    case Kind::ClawsMail:
        return {QStringLiteral("claws-mail"), clawsArguments(message)};
    case Kind::Evolution:
        return {QStringLiteral("evolution"), {mailtoUrl(message, true)}};
    case Kind::KMail:
        return {QStringLiteral("kmail"),
                optionArguments(QStringLiteral("--composer"), message, true)};
    case Kind::Other:
        break;
    }
    return {QStringLiteral("xdg-email"), optionArguments(QStringLiteral("--utf8"), message, false)};
}

bool hasAccount(Kind kind, const QString& home) {
    // Each program keeps the address of an account's identity in a settings file of its own.
    switch (kind) {
    case Kind::Thunderbird:
        return anyFileMatches(
            thunderbirdPrefs(home),
            QRegularExpression(QStringLiteral(R"(mail\.identity\.[^"]+\.useremail",\s*"[^"]*@)")));
    case Kind::ClawsMail:
        return anyFileMatches({home + QStringLiteral("/.claws-mail/accountrc")},
                              QRegularExpression(QStringLiteral(R"((^|\n)address=[^\n]*@)")));
    case Kind::Evolution:
        return anyFileMatches(
            filesIn(home + QStringLiteral("/.config/evolution/sources"),
                    QStringLiteral("*.source")),
            QRegularExpression(QStringLiteral(R"(\[Mail Identity\][^\[]*\nAddress=[^\n]*@)")));
    case Kind::KMail:
        return anyFileMatches({home + QStringLiteral("/.config/emailidentities")},
                              QRegularExpression(QStringLiteral(R"(Email Address=[^\n]*@)")));
    case Kind::Other:
        break;
    }
    return false;
}

} // namespace MailClients
