/*
 * Asks the desktop portal over the session bus to open a mail compose window, and waits in a local
 * event loop for the result. compose opens the attachments, subscribes to the request's answer,
 * sends the call, and hands both the call and the answer's code to outcomeOf. There are two
 * replies: the method's own, which tells whether the request was accepted, and the later Response
 * signal, which tells how it ended. The loop ends at the signal, at an error of the call or at the
 * limit.
 */
#include "platform/MailPortal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUuid>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace MailPortal {

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString ObjectPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString EmailInterface = QStringLiteral("org.freedesktop.portal.Email");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Gets the portal's Response signal, which QtDBus delivers to a slot by name only.
class ResponseWaiter : public QObject {
    Q_OBJECT

public:
    // Empty until the signal comes, which keeps no answer apart from code 0.
    std::optional<uint> code;
    QEventLoop loop;

public slots:
    void response(uint value, const QVariantMap&) {
        code = value;
        loop.quit();
    }
};

bool portalAnswers(const QDBusConnection& bus) {
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusConnectionInterface* names = bus.interface();
    // A portal that is not running still counts when the bus can start it on demand.
    return names->isServiceRegistered(Service).value() ||
           names->activatableServiceNames().value().contains(Service);
}

// Where the portal puts the request for a token, so that its answer is heard from the start.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    // With the bus name :1.42 the sender becomes 1_42, and the path ends in /request/1_42/ and the
    // token.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return ObjectPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// Open descriptors of the files; nothing when one cannot be read.
std::optional<QList<QDBusUnixFileDescriptor>> openedFiles(const QStringList& paths) {
    QList<QDBusUnixFileDescriptor> files;
    for (const QString& path : paths) {
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        files << QDBusUnixFileDescriptor(fd); // keeps a duplicate
        ::close(fd);
    }
    return files;
}

QVariantMap optionsOf(const MailClients::Composition& message, const QString& token,
                      const QList<QDBusUnixFileDescriptor>& files) {
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("subject"), message.subject},
                        {QStringLiteral("body"), message.body},
                        {QStringLiteral("attachment_fds"), QVariant::fromValue(files)}};
    // Without recipients neither key is sent.
    if (message.to.size() == 1)
        options.insert(QStringLiteral("address"), message.to.constFirst());
    else if (message.to.size() > 1)
        options.insert(QStringLiteral("addresses"), message.to);
    return options;
}

Outcome outcomeOf(const QDBusPendingCall& call, const std::optional<uint>& code) {
    // An error of the call comes before any code: the four kinds that mean the portal or its mail
    // interface is not there give Unavailable, others Failed.
    if (call.isError()) {
        const QDBusError::ErrorType error = call.error().type();
        const bool missing =
            error == QDBusError::UnknownInterface || error == QDBusError::UnknownMethod ||
            error == QDBusError::UnknownObject || error == QDBusError::ServiceUnknown;
        return missing ? Outcome::Unavailable : Outcome::Failed;
    }
    if (!code)
        return Outcome::NoAnswer;
    // The portal's codes: 0 done, 1 cancelled by the user, 2 ended otherwise.
    return *code == 0 ? Outcome::Composed : *code == 1 ? Outcome::Cancelled : Outcome::Failed;
}

} // namespace

Outcome compose(const MailClients::Composition& message, std::chrono::milliseconds limit) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!portalAnswers(bus))
        return Outcome::Unavailable;
    const auto files = openedFiles(message.attachments);
    if (!files)
        return Outcome::Failed;
    // QtDBus can send a list of descriptors inside the options only once its type is registered.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    const QString token = QStringLiteral("revadiz") + QUuid::createUuid().toString(QUuid::Id128);
    const QString request = requestPath(bus, token);
    ResponseWaiter waiter;
    // Subscribed before the call is sent, or a quick answer could be missed.
    bus.connect(Service, request, RequestInterface, QStringLiteral("Response"), &waiter,
                SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, EmailInterface,
                                                       QStringLiteral("ComposeEmail"));
    call << QString() << optionsOf(message, token, *files);
    const QDBusPendingCall pending = bus.asyncCall(call, int(limit.count()));
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &waiter.loop, [&] {
        // A successful reply does not end the loop, as the user's answer is still to come.
        if (watcher.isError())
            waiter.loop.quit();
    });
    QTimer::singleShot(limit, &waiter.loop, &QEventLoop::quit);
    // quit() has no effect on a loop not yet running, so an answer already in must skip exec().
    if (!waiter.code)
        waiter.loop.exec();
    bus.disconnect(Service, request, RequestInterface, QStringLiteral("Response"), &waiter,
                   SLOT(response(uint, QVariantMap)));
    return outcomeOf(pending, waiter.code);
}

} // namespace MailPortal

#include "MailPortal.moc"
