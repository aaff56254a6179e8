/*
 * Sends messages through TQuorMail with fake mail programs on PATH and checks which program is
 * started, with what arguments, and which events the control raises. Before each test, init sets
 * up a new home folder, a new set of fakes, a form and the mail control; a test then adds or
 * replaces fakes, sets the message's properties and calls Send. An EventLog has to be attached
 * before Send to catch its events. The hand-over wait is a setting of Mapi shared by the whole
 * process, so cleanup puts the default back after each test.
 */
#include "controls/QuorEmail.h"
#include "platform/Mapi.h"

#include "FakePrograms.h"
#include "MailEvents.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

// How the message reaches the mail program: which program the desktop's handler names, how
// long the send waits for it, and what the program's windows do meanwhile.
class TestMailHandOff : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timersTickAndWindowsTakeNoInputWhileComposing();
    void mailProgramStillRunningCountsAsHandedOver_data();
    void mailProgramStillRunningCountsAsHandedOver();
    void mailHandlerChoosesTheProgram_data();
    void mailHandlerChoosesTheProgram();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakePrograms> programs_;
    std::unique_ptr<QWidget> form_;
    // A child of form_, which deletes it; init replaces the two together, so this pointer must not
    // be deleted or kept across tests.
    TQuorMail* mail_ = nullptr;
    QString source_;
};

void TestMailHandOff::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Mail accounts are looked for in the home folder: none there.
    qputenv("HOME", dir_->path().toLocal8Bit());
    // Assigning straight from make_unique would build the new fakes first and destroy the old ones
    // afterwards, and the old PATH would then be put back over the new one.
    programs_.reset(); // restores PATH before the next fake folder takes its place
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(0);
    form_ = std::make_unique<QWidget>();
    mail_ = new TQuorMail(form_.get());
    source_ = writeFile(*dir_, QStringLiteral("result.txt"), "Aciertos\r\n");
}

// Qt Test calls this after a failed test as well, so a shortened wait does not reach the next one.
void TestMailHandOff::cleanup() {
    Mapi::setHandOverWait(Mapi::HandOverWait);
}

void TestMailHandOff::timersTickAndWindowsTakeNoInputWhileComposing() {
    // A mail client that keeps its compose window open for a moment.
    QFile slow(programs_->folder() + "/xdg-email");
    // Truncating replaces the script's text but leaves the file's permissions as they were, so it
    // needs no new execute bit.
    QVERIFY(slow.open(QIODevice::WriteOnly | QIODevice::Truncate));
    slow.write("#!/bin/sh\n/bin/sleep 0.4\nexit 0\n");
    // Closed before Send, because the text must be on disk and Linux refuses to execute a file
    // that is open for writing.
    slow.close();
    mail_->setSource(source_);
    mail_->setAttachment(true);
    form_->show();
    QTimer ticker;
    int ticks = 0;
    // One tick that finds the form disabled clears this flag for good, while busyDuringSend
    // survives only if every tick saw the wait cursor.
    bool enabledDuringSend = true;
    bool busyDuringSend = true;
    connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        enabledDuringSend = enabledDuringSend && form_->isEnabled();
        const QCursor* cursor = QApplication::overrideCursor();
        busyDuringSend = busyDuringSend && cursor && cursor->shape() == Qt::WaitCursor;
    });
    ticker.start(20);
    mail_->Send();
    // The script sleeps 400 ms and the timer fires every 20 ms, so about 20 ticks are possible;
    // five leaves room for a slow machine. With no ticks at all the busy flag would hold without
    // having been tested.
    QVERIFY(ticks >= 5);
    QVERIFY(!enabledDuringSend);
    QVERIFY(busyDuringSend);
    QVERIFY(form_->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestMailHandOff::mailProgramStillRunningCountsAsHandedOver_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("program");
    QTest::newRow("xdg-email") << "claws-mail.desktop"
                               << "xdg-email";
    QTest::newRow("thunderbird") << "thunderbird.desktop"
                                 << "thunderbird";
}

// A mail client that was not running before stays in the foreground until the user quits it.
void TestMailHandOff::mailProgramStillRunningCountsAsHandedOver() {
    QFETCH(QString, handler);
    QFETCH(QString, program);
    programs_->add(QStringLiteral("xdg-mime"), 0, handler);
    if (program == QStringLiteral("xdg-email"))
        programs_->addXdgEmail(0, FakePrograms::Then::KeepRunning);
    else
        programs_->addRecorder(program, 0, FakePrograms::Then::KeepRunning);
    // The program keeps running, so Send goes on when this wait runs out and not when the program
    // exits; 100 ms keeps the test short.
    Mapi::setHandOverWait(std::chrono::milliseconds(100));
    mail_->setSource(source_);
    mail_->setAttachment(true);
    form_->show();
    EventLog log(*mail_);
    mail_->Send();
    // Running out of time is reported like a successful exit, as unconfirmed, and raises neither
    // an error nor a cancel.
    QCOMPARE(log.lines,
             QStringList({"begin " + source_, "unconfirmed " + source_, "end " + source_}));
    QVERIFY(form_->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Left to run on its own: neither killed nor a zombie.
    QTRY_COMPARE(programs_->keptRunning().size(), 1);
    const qint64 pid = programs_->keptRunning().constFirst();
    QVERIFY(FakePrograms::isRunning(pid));
    QCOMPARE(programs_->recordedRuns(program).size(), 1);
    // The test started it, so the test ends it; it is then reaped.
    programs_->endKeptRunning();
    QTRY_VERIFY(FakePrograms::isGone(pid));
}

void TestMailHandOff::mailHandlerChoosesTheProgram_data() {
    QTest::addColumn<QString>("handler"); // xdg-mime's answer; none: no xdg-mime at all
    QTest::addColumn<int>("queryExit");
    QTest::addColumn<int>("thunderbirdExit"); // -1: no thunderbird on PATH
    QTest::addColumn<QString>("used");
    QTest::addColumn<QStringList>("events");
    // No account in the test's home: Thunderbird would open its account assistant first.
    const QStringList sent{"begin", "unconfirmed", "end"};
    QTest::newRow("Thunderbird") << "thunderbird.desktop" << 0 << 0 << "thunderbird" << sent;
    QTest::newRow("Thunderbird, another spelling")
        << "org.mozilla.Thunderbird.desktop" << 0 << 0 << "thunderbird" << sent;
    // A failing Thunderbird is reported as error 2; the message is not passed on to xdg-email for
    // a second try.
    QTest::newRow("Thunderbird fails")
        << "thunderbird.desktop" << 0 << 1 << "thunderbird"
        << QStringList{"begin", "error 2 One or more unspecified errors occurred.", "end"};
    QTest::newRow("another client") << "org.gnome.Geary.desktop" << 0 << 0 << "xdg-email" << sent;
    QTest::newRow("no xdg-mime") << "" << 0 << 0 << "xdg-email" << sent;
    // The answer names Thunderbird, but the query's exit code of 4 means the answer is not used.
    QTest::newRow("xdg-mime fails") << "thunderbird.desktop" << 4 << 0 << "xdg-email" << sent;
    QTest::newRow("Thunderbird not on PATH")
        << "thunderbird.desktop" << 0 << -1 << "xdg-email" << sent;
}

void TestMailHandOff::mailHandlerChoosesTheProgram() {
    QFETCH(QString, handler);
    QFETCH(int, queryExit);
    QFETCH(int, thunderbirdExit);
    QFETCH(QString, used);
    QFETCH(QStringList, events);
    if (!handler.isEmpty())
        programs_->add(QStringLiteral("xdg-mime"), queryExit, handler);
    if (thunderbirdExit >= 0)
        programs_->addRecorder(QStringLiteral("thunderbird"), thunderbirdExit);
    mail_->setSource(source_);
    mail_->setAttachment(true);
    mail_->setDestinatary(QStringLiteral("profesor@example.org"));
    mail_->setSubject(QStringLiteral("Informe"));
    EventLog log(*mail_);
    mail_->Send();
    QStringList expected;
    // Error lines are already complete; the other events carry the source, so "begin" becomes
    // "begin" followed by the full path of result.txt.
    for (const QString& e : events)
        expected << (e.startsWith("error") ? e : e + " " + source_);
    QCOMPARE(log.lines, expected);
    if (!handler.isEmpty())
        QCOMPARE(programs_->calls(), QStringList{"xdg-mime|query|default|x-scheme-handler/mailto"});
    const QList<QStringList> thunderbirdRuns = programs_->recordedRuns("thunderbird");
    if (used == QStringLiteral("thunderbird")) {
        const QString url = QUrl::fromLocalFile(source_).toString(QUrl::FullyEncoded);
        // Thunderbird takes the whole message as one argument of comma-separated fields in single
        // quotes. The body is a space and the source's folder with a closing slash, and the
        // attachment is a file URL, not a plain path.
        const QString argument = "to='profesor@example.org',subject='Informe',body=' " +
                                 dir_->path() + "/',attachment='" + url + "'";
        QCOMPARE(thunderbirdRuns, QList<QStringList>{QStringList({"-compose", argument})});
        QVERIFY(programs_->recordedRuns().isEmpty());
    } else {
        // Just one of the two programs may receive the message, so each branch also checks that
        // the other was not run.
        QVERIFY(thunderbirdRuns.isEmpty());
        QCOMPARE(programs_->recordedRuns().size(), 1);
    }
}

QTEST_MAIN(TestMailHandOff)
#include "tst_mailhandoff.moc"
