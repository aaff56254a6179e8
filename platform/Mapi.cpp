#include "platform/Mapi.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace Mapi {

namespace {

QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

bool facilityPresent() {
    static const bool present =
        !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
    return present;
}

ULONG resultOf(int exitCode, bool normalExit) {
    if (!normalExit)
        return MAPI_E_FAILURE;
    switch (exitCode) {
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

// Like a modal dialog: the program's windows take no input until the compose window is gone.
class InputBlocker {
public:
    InputBlocker() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                blocked_.append(w);
            }
        }
    }
    ~InputBlocker() {
        for (const QPointer<QWidget>& w : blocked_) {
            if (w)
                w->setEnabled(true);
        }
    }
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

private:
    QList<QPointer<QWidget>> blocked_;
};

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
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    std::optional<ULONG> result;
    QObject::connect(&process, &QProcess::finished, &loop,
                     [&](int exitCode, QProcess::ExitStatus status) {
                         result = resultOf(exitCode, status == QProcess::NormalExit);
                         loop.quit();
                     });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            result = MAPI_E_FAILURE;
            loop.quit();
        }
    });
    const InputBlocker blocker;
    process.start(QStringLiteral("xdg-email"), xdgEmailArguments(*message));
    if (!result)
        loop.exec();
    return result.value_or(MAPI_E_FAILURE);
}

} // namespace Mapi
