#include "platform/Mapi.h"

#include "platform/AppError.h"
#include "platform/BlockingWait.h"
#include "platform/MailBundle.h"
#include "platform/MailClients.h"
#include "platform/MailPortal.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace Mapi {

namespace {

using MailClients::Kind;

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

Kind handlerKind(BlockingWait& wait) {
    const BlockingWait::Result query = wait.run(QStringLiteral("xdg-mime"),
                                                {QStringLiteral("query"), QStringLiteral("default"),
                                                 QStringLiteral("x-scheme-handler/mailto")},
                                                kHandlerQueryLimit, BlockingWait::Output::Captured);
    return query.finishedWith(0)
               ? MailClients::kindOf(QString::fromLocal8Bit(query.output).trimmed())
               : Kind::Other;
}

// Nothing when the program cannot be started (registered as the handler but not on PATH, as
// some packagings do): xdg-email then knows how to reach it.
std::optional<Delivery> sendWithClient(BlockingWait& wait, Kind kind,
                                       const MailClients::Composition& message) {
    const MailClients::Command command = MailClients::composeCommand(kind, message);
    const BlockingWait::Result run = wait.run(command.program, command.arguments, handOverWait);
    if (run.outcome == BlockingWait::Outcome::FailedToStart)
        return std::nullopt;
    if (run.outcome == BlockingWait::Outcome::StillRunning || run.finishedWith(0))
        return Delivery{SUCCESS_SUCCESS, message.attachments.isEmpty() ||
                                             MailClients::hasAccount(kind, QDir::homePath())};
    return Delivery{MAPI_E_FAILURE, false};
}

// One attachment for xdg-email: the files packed into one, or the first alone when the pack
// cannot be written.
QStringList singleAttachment(const MailClients::Composition& message, const QString& bundlePath) {
    if (message.attachments.size() < 2 || bundlePath.isEmpty())
        return message.attachments;
    try {
        SafeFile::write(bundlePath, MailBundle::compose(message.subject, message.attachments));
        return {bundlePath};
    } catch (const AppError&) {
        return message.attachments.mid(0, 1);
    }
}

// Nothing when no portal takes the message, so that xdg-email has its turn.
std::optional<Delivery> sendThroughPortal(const MailClients::Composition& message) {
    switch (MailPortal::compose(message, handOverWait)) {
    case MailPortal::Outcome::Composed:
        return Delivery{SUCCESS_SUCCESS, true};
    case MailPortal::Outcome::NoAnswer:
        return Delivery{SUCCESS_SUCCESS, false};
    case MailPortal::Outcome::Cancelled:
        return Delivery{MAPI_USER_ABORT, false};
    case MailPortal::Outcome::Unavailable:
    case MailPortal::Outcome::Failed:
        break;
    }
    return std::nullopt;
}

Delivery sendWithXdgEmail(BlockingWait& wait, MailClients::Composition message,
                          const QString& bundlePath) {
    message.attachments = singleAttachment(message, bundlePath);
    const MailClients::Command command = MailClients::composeCommand(Kind::Other, message);
    return {xdgEmailResult(wait.run(command.program, command.arguments, handOverWait)),
            message.attachments.isEmpty()};
}

} // namespace

MailClients::Composition compositionOf(const MapiMessage& message) {
    MailClients::Composition composition{
        {}, text(message.lpszSubject), text(message.lpszNoteText), {}};
    for (ULONG r = 0; r < message.nRecipCount && message.lpRecips; ++r) {
        const MapiRecipDesc& recipient = message.lpRecips[r];
        // Simple MAPI resolves a display name without an address: the name stands for it.
        QString address = text(recipient.lpszAddress);
        if (address.isEmpty())
            address = text(recipient.lpszName);
        if (!address.isEmpty())
            composition.to << address;
    }
    for (ULONG f = 0; f < message.nFileCount && message.lpFiles; ++f)
        composition.attachments
            << QFileInfo(text(message.lpFiles[f].lpszPathName)).absoluteFilePath();
    return composition;
}

Delivery sendMail(const MapiMessage& message, const QString& bundlePath) {
    if (!facilityPresent())
        return {MAPI_USER_ABORT, false};
    const MailClients::Composition composition = compositionOf(message);
    BlockingWait wait;
    // A mailto: address carries one attachment at most through most programs, and none at all
    // through Claws Mail when it names two: the known programs get their own command lines.
    if (const Kind kind = handlerKind(wait); kind != Kind::Other) {
        if (const std::optional<Delivery> sent = sendWithClient(wait, kind, composition))
            return *sent;
    }
    // The portal takes several files for whatever program the desktop has.
    if (const std::optional<Delivery> sent = sendThroughPortal(composition))
        return *sent;
    return sendWithXdgEmail(wait, composition, bundlePath);
}

ULONG MAPISendMail(ULONG, ULONG, const MapiMessage* message, ULONG, ULONG) {
    if (!message)
        return facilityPresent() ? MAPI_E_FAILURE : MAPI_USER_ABORT;
    return sendMail(*message, QString()).code;
}

void setHandOverWait(std::chrono::milliseconds wait) {
    handOverWait = wait;
}

} // namespace Mapi
