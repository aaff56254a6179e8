#include "platform/Mapi.h"

#include "platform/BlockingWait.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace Mapi {

namespace {

std::chrono::milliseconds handOverWait = HandOverWait;
// xdg-mime answers at once; the bound only keeps a broken one from holding the send.
constexpr std::chrono::milliseconds kHandlerQueryLimit{2000};

QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

bool facilityPresent() {
    static const bool present =
        !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
    return present;
}

QStringList recipientAddresses(const MapiMessage& message) {
    QStringList addresses;
    for (ULONG r = 0; r < message.nRecipCount && message.lpRecips; ++r) {
        const MapiRecipDesc& recipient = message.lpRecips[r];
        // Simple MAPI resolves a display name without an address: the name stands for it.
        QString address = text(recipient.lpszAddress);
        if (address.isEmpty())
            address = text(recipient.lpszName);
        if (!address.isEmpty())
            addresses << address;
    }
    return addresses;
}

QStringList attachmentPaths(const MapiMessage& message) {
    QStringList paths;
    for (ULONG f = 0; f < message.nFileCount && message.lpFiles; ++f)
        paths << text(message.lpFiles[f].lpszPathName);
    return paths;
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
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
        .toString(QUrl::FullyEncoded)
        .replace(QLatin1Char('\''), QStringLiteral("%27"))
        .replace(QLatin1Char(','), QStringLiteral("%2C"));
}

ULONG xdgEmailResult(const BlockingWait::Result& run) {
    if (run.outcome == BlockingWait::Outcome::StillRunning)
        return SUCCESS_SUCCESS;
    if (run.outcome == BlockingWait::Outcome::FailedToStart || !run.normalExit)
        return MAPI_E_FAILURE;
    switch (run.exitCode) {
    case 0:
        return SUCCESS_SUCCESS;
    case 2:
        return MAPI_E_ATTACHMENT_NOT_FOUND;
    case 3:
        return MAPI_USER_ABORT;
    default:
        return MAPI_E_FAILURE;
    }
}

bool thunderbirdHandlesMailto(BlockingWait& wait) {
    const BlockingWait::Result query = wait.run(QStringLiteral("xdg-mime"),
                                                {QStringLiteral("query"), QStringLiteral("default"),
                                                 QStringLiteral("x-scheme-handler/mailto")},
                                                kHandlerQueryLimit, BlockingWait::Output::Captured);
    return query.finishedWith(0) &&
           QString::fromLocal8Bit(query.output)
               .contains(QStringLiteral("thunderbird"), Qt::CaseInsensitive);
}

// Nothing when Thunderbird cannot be started (registered as the handler but not on PATH, as
// some packagings do): xdg-email then knows how to reach it.
std::optional<ULONG> sendWithThunderbird(BlockingWait& wait, const MapiMessage& message) {
    const BlockingWait::Result run =
        wait.run(QStringLiteral("thunderbird"),
                 {QStringLiteral("-compose"), thunderbirdComposeArgument(message)}, handOverWait);
    if (run.outcome == BlockingWait::Outcome::FailedToStart)
        return std::nullopt;
    if (run.outcome == BlockingWait::Outcome::StillRunning || run.finishedWith(0))
        return SUCCESS_SUCCESS;
    return MAPI_E_FAILURE;
}

} // namespace

QStringList xdgEmailArguments(const MapiMessage& message) {
    QStringList args{QStringLiteral("--utf8")};
    // xdg-email refuses an empty text ("text argument missing"): leave the option out.
    if (const QString subject = text(message.lpszSubject); !subject.isEmpty())
        args << QStringLiteral("--subject") << subject;
    if (const QString body = text(message.lpszNoteText); !body.isEmpty())
        args << QStringLiteral("--body") << body;
    for (const QString& path : attachmentPaths(message))
        args << QStringLiteral("--attach") << path;
    for (const QString& address : recipientAddresses(message))
        args << QStringLiteral("mailto:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
    return args;
}

QString thunderbirdComposeArgument(const MapiMessage& message) {
    QStringList fields;
    const auto add = [&fields](const QString& name, const QString& value) {
        if (!value.isEmpty())
            fields << name + QStringLiteral("='") + value + QLatin1Char('\'');
    };
    add(QStringLiteral("to"), composeText(recipientAddresses(message).join(QLatin1Char(','))));
    add(QStringLiteral("subject"), composeText(text(message.lpszSubject)));
    add(QStringLiteral("body"), composeText(text(message.lpszNoteText)));
    QStringList urls;
    for (const QString& path : attachmentPaths(message))
        urls << composeAttachment(path);
    add(QStringLiteral("attachment"), urls.join(QLatin1Char(',')));
    return fields.join(QLatin1Char(','));
}

ULONG MAPISendMail(ULONG, ULONG, const MapiMessage* message, ULONG, ULONG) {
    if (!facilityPresent())
        return MAPI_USER_ABORT;
    if (!message)
        return MAPI_E_FAILURE;
    BlockingWait wait;
    // On KDE xdg-email hands Thunderbird a mailto: address, whose attachment it ignores.
    if (thunderbirdHandlesMailto(wait)) {
        if (const std::optional<ULONG> sent = sendWithThunderbird(wait, *message))
            return *sent;
    }
    return xdgEmailResult(
        wait.run(QStringLiteral("xdg-email"), xdgEmailArguments(*message), handOverWait));
}

void setHandOverWait(std::chrono::milliseconds wait) {
    handOverWait = wait;
}

} // namespace Mapi
