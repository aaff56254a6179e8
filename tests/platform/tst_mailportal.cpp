/*
 * Sends messages through MailPortal to a fake portal on a private D-Bus daemon and compares the
 * reported outcome with the answer the fake was told to give. initTestCase starts the daemon and
 * publishes its address before the first use of the session bus. The test for a missing portal is
 * declared first, because once registerPortal() has run the fake stays registered until the end.
 * The last test goes in through Mapi::sendMail and must reach the same portal.
 */
#include "platform/MailPortal.h"
#include "platform/Mapi.h"

#include "FakePrograms.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Reads from the descriptor's current position until read() gives 0 at the end of the file. An
// error, -1, also ends the loop, so the result is then shorter and the comparison in the test
// fails.
QByteArray readDescriptor(const QDBusUnixFileDescriptor& file) {
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(file.fileDescriptor(), buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    return bytes;
}

} // namespace

// The desktop portal's e-mail interface as the real one answers: a request object whose
// Response signal comes after the call, with 0 for done and 1 for cancelled.
class FakeEmailPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")

public:
    explicit FakeEmailPortal(QDBusConnection bus) : bus_(std::move(bus)) {}

    std::optional<uint> answer = 0; // nothing: the portal never answers
    QVariantMap options;
    QList<QByteArray> files;

public slots:
    // Qt fills the trailing QDBusMessage parameter with the call itself; it is not part of the
    // D-Bus signature. The call is needed for the sender's name.
    QDBusObjectPath ComposeEmail(const QString&, const QVariantMap& given,
                                 const QDBusMessage& message) {
        options = given;
        QList<QDBusUnixFileDescriptor> descriptors;
        // The descriptor list arrives still marshalled inside the variant, so it has to be
        // streamed out of a QDBusArgument.
        given.value(QStringLiteral("attachment_fds")).value<QDBusArgument>() >> descriptors;
        files.clear();
        for (const QDBusUnixFileDescriptor& file : descriptors)
            files << readDescriptor(file);
        // The request path is made from the caller's unique name and its token. A sender :1.5 with
        // token t gives a path ending in request/1_5/t: mid(1) drops the colon and the dot becomes
        // an underscore. The caller can thus work out the path itself and listen there before it
        // calls.
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             QLatin1Char('/') +
                             given.value(QStringLiteral("handle_token")).toString();
        if (answer) {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << *answer << QVariantMap();
            // The signal waits for the next turn of the event loop so that the reply with the path
            // is sent first. With this as context, the timer is dropped if the portal is
            // destroyed.
            QTimer::singleShot(0, this, [this, response] { bus_.send(response); });
        }
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection bus_;
};

class TestMailPortal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Before any portal is registered on the test's bus.
    void withoutAPortalNothingIsComposed();
    void portalAnswerIsTheOutcome_data();
    void portalAnswerIsTheOutcome();
    void anyOtherProgramGoesThroughThePortal();

private:
    void registerPortal();

    QProcess bus_;
    QTemporaryDir dir_;
    std::unique_ptr<FakeEmailPortal> portal_;
    MailClients::Composition message_;
};

void TestMailPortal::initTestCase() {
    // A bus of the test's own that starts no service, so that no real portal answers.
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    // The socket goes in the test's own folder, and the policy lets any client own any name, which
    // the fake needs to take the portal's name.
    QFile busConfig(config);
    QVERIFY(busConfig.open(QIODevice::WriteOnly));
    busConfig.write(
        "<busconfig><type>session</type><listen>unix:tmpdir=" + QFile::encodeName(dir_.path()) +
        "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>");
    // Closing flushes the text to disk before the daemon reads it.
    busConfig.close();
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(bus_.waitForStarted(), "dbus-daemon is needed (Debian package dbus-daemon)");
    // The daemon prints its address as a line on standard output, so a complete line also shows
    // that it is up.
    QTRY_VERIFY(bus_.canReadLine());
    // Qt opens the shared session connection once and reads the address then, so this must come
    // before the first sessionBus() call.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // Qt D-Bus can only marshal this list inside a variant once the type is registered.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    const QStringList paths{dir_.filePath(QStringLiteral("result.txt")),
                            dir_.filePath(QStringLiteral("resultados.csv"))};
    for (const QString& path : paths) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file contains its own path, so the content received tells which file it was.
        file.write(path.toUtf8());
    }
    message_ = {{QStringLiteral("profesor@example.org")},
                QStringLiteral("Resultados"),
                QStringLiteral(" /home/ana/"),
                paths};
}

// The portal goes before the bus it is connected to, and the wait lets the daemon end before its
// QProcess is destroyed.
void TestMailPortal::cleanupTestCase() {
    portal_.reset();
    bus_.terminate();
    bus_.waitForFinished();
}

// Does nothing on a second call, so each test that needs the portal can ask for it and still run
// alone. The portal gets a named connection of its own, apart from the shared sessionBus().
void TestMailPortal::registerPortal() {
    if (portal_)
        return;
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    portal_ = std::make_unique<FakeEmailPortal>(bus);
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal_.get(),
                               QDBusConnection::ExportAllSlots));
}

void TestMailPortal::portalAnswerIsTheOutcome_data() {
    QTest::addColumn<int>("answer"); // -1: none
    QTest::addColumn<int>("outcome");
    QTest::newRow("composed") << 0 << int(MailPortal::Outcome::Composed);
    QTest::newRow("cancelled by the user") << 1 << int(MailPortal::Outcome::Cancelled);
    QTest::newRow("ended otherwise") << 2 << int(MailPortal::Outcome::Failed);
    QTest::newRow("no answer in time") << -1 << int(MailPortal::Outcome::NoAnswer);
}

void TestMailPortal::portalAnswerIsTheOutcome() {
    QFETCH(int, answer);
    QFETCH(int, outcome);
    registerPortal();
    // The row with -1 becomes an empty optional, with which the fake sends no Response.
    portal_->answer = answer < 0 ? std::nullopt : std::optional<uint>(uint(answer));
    // The fake lives in this same thread, so its slot and its timer can run only while compose()
    // lets events through. The row without an answer lasts the full 300 ms.
    QCOMPARE(int(MailPortal::compose(message_, 300ms)), outcome);
    // These checks run for all the outcomes: the message must arrive complete even when the answer
    // is a cancel or never comes.
    QCOMPARE(portal_->options.value(QStringLiteral("address")).toString(),
             QStringLiteral("profesor@example.org"));
    QCOMPARE(portal_->options.value(QStringLiteral("subject")).toString(),
             QStringLiteral("Resultados"));
    QCOMPARE(portal_->options.value(QStringLiteral("body")).toString(),
             QStringLiteral(" /home/ana/"));
    // Every file reaches the portal, by an open descriptor.
    QCOMPARE(portal_->files, QList<QByteArray>({message_.attachments[0].toUtf8(),
                                                message_.attachments[1].toUtf8()}));
}

// With no owner for the portal's name the outcome is Unavailable, which differs from NoAnswer,
// where a portal took the call and stayed silent.
void TestMailPortal::withoutAPortalNothingIsComposed() {
    QCOMPARE(int(MailPortal::compose(message_, 300ms)), int(MailPortal::Outcome::Unavailable));
}

void TestMailPortal::anyOtherProgramGoesThroughThePortal() {
    registerPortal();
    portal_->answer = 0;
    FakePrograms programs;
    programs.addXdgEmail(0);
    // Geary has no command line of its own, so the message takes the general route. A working
    // xdg-email is offered as well, to show that the portal is preferred to it.
    programs.add(QStringLiteral("xdg-mime"), 0, QStringLiteral("org.gnome.Geary.desktop"));
    QByteArray subject("Resultados");
    // The descriptor below keeps only a pointer into these bytes, so they are held in a local that
    // outlives the send.
    QByteArray path = message_.attachments[0].toUtf8();
    Mapi::MapiFileDesc file{0, 0, 0, path.constData(), nullptr, nullptr};
    const Mapi::MapiMessage message{
        0,    subject.constData(), nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, 1,
        &file};
    const Mapi::Delivery delivery = Mapi::sendMail(message, QString());
    QCOMPARE(delivery.code, Mapi::SUCCESS_SUCCESS);
    // The portal's answer 0 confirms the delivery.
    QVERIFY(delivery.confirmed);
    QVERIFY(programs.recordedRuns().isEmpty());
    QCOMPARE(portal_->files, QList<QByteArray>{path});
}

QTEST_MAIN(TestMailPortal)
#include "tst_mailportal.moc"
