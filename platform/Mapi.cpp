#include "platform/Mapi.h"

#include "platform/BlockingWait.h"

#include <QStandardPaths>
#include <QUrl>

namespace Mapi {

namespace {

std::chrono::milliseconds handOverWait = HandOverWait;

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

} // namespace

QStringList xdgEmailArguments(const MapiMessage& message) {
    QStringList args{QStringLiteral("--utf8")};
    // xdg-email refuses an empty text ("text argument missing"): leave the option out.
    if (const QString subject = text(message.lpszSubject); !subject.isEmpty())
        args << QStringLiteral("--subject") << subject;
    if (const QString body = text(message.lpszNoteText); !body.isEmpty())
        args << QStringLiteral("--body") << body;
    for (ULONG f = 0; f < message.nFileCount && message.lpFiles; ++f)
        args << QStringLiteral("--attach") << text(message.lpFiles[f].lpszPathName);
    for (ULONG r = 0; r < message.nRecipCount && message.lpRecips; ++r) {
        const MapiRecipDesc& recipient = message.lpRecips[r];
        // Simple MAPI resolves a display name without an address: the name stands for it.
        QString address = text(recipient.lpszAddress);
        if (address.isEmpty())
            address = text(recipient.lpszName);
        if (!address.isEmpty()) {
            args << QStringLiteral("mailto:") +
                        QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
        }
    }
    return args;
}

ULONG MAPISendMail(ULONG, ULONG, const MapiMessage* message, ULONG, ULONG) {
    if (!facilityPresent())
        return MAPI_USER_ABORT;
    if (!message)
        return MAPI_E_FAILURE;
    BlockingWait wait;
    return xdgEmailResult(
        wait.run(QStringLiteral("xdg-email"), xdgEmailArguments(*message), handOverWait));
}

void setHandOverWait(std::chrono::milliseconds wait) {
    handOverWait = wait;
}

} // namespace Mapi
