/*
 * Drives TQuorMail against a fake xdg-email that records its arguments, and checks the command
 * line, the events and their order, the error texts and the handling of the source file. A test
 * sets the properties, calls Send and then reads recordedRuns, where each start of the program
 * adds one argument list. The attachment setting splits the work in two: when on, the source is
 * passed as a file and the body names its folder; when off, the source's text becomes the body.
 * The static helpers for error texts and dates are tested without sending anything.
 */
#include "controls/QuorEmail.h"
#include "platform/AppError.h"
#include "platform/Mapi.h"

#include "FakePrograms.h"
#include "MailEvents.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestQuorMail : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exitCodesRaiseEventsInOrder_data();
    void exitCodesRaiseEventsInOrder();
    void errorTable_data();
    void errorTable();
    void attachmentMessage();
    void attachmentNoteWithoutFolder();
    void extraAttachmentsFollowTheSource_data();
    void extraAttachmentsFollowTheSource();
    void subjectAndDate_data();
    void subjectAndDate();
    void sendingDateUsesLocaleSeparators();
    void recipientsAreCutTo256Characters();
    void sourceKeepsOnlyExistingFiles();
    void missingSourceRaisesOnlyFileNotExists();
    void bodyMode_data();
    void bodyMode();
    void aboutIsFixed();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakePrograms> programs_;
    std::unique_ptr<QWidget> form_;
    // Belongs to form_ as its child and goes away with it when init makes the next form.
    TQuorMail* mail_ = nullptr;
    QString source_;
};

void TestQuorMail::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Mail accounts are looked for in the home folder: none there.
    qputenv("HOME", dir_->path().toLocal8Bit());
    // The order matters: the old fakes must be gone before the new ones change PATH, or their late
    // cleanup would undo that change.
    programs_.reset(); // restores PATH before the next fake folder takes its place
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(0);
    form_ = std::make_unique<QWidget>();
    mail_ = new TQuorMail(form_.get());
    source_ = writeFile(*dir_, QStringLiteral("result.txt"), "Aciertos\r\n");
}

void TestQuorMail::cleanup() {
    Mapi::setHandOverWait(Mapi::HandOverWait);
}

void TestQuorMail::exitCodesRaiseEventsInOrder_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("events");
    // Whatever xdg-email hands the message to, whether it took the file cannot be known.
    QTest::newRow("sent") << 0 << QStringList{"begin", "unconfirmed", "end"};
    QTest::newRow("no mail client: cancel") << 3 << QStringList{"begin", "cancel", "end"};
    QTest::newRow("file missing") << 2
                                  << QStringList{"begin",
                                                 "error 11 The specified attachment was not found.",
                                                 "end"};
    QTest::newRow("syntax error: failure")
        << 1 << QStringList{"begin", "error 2 One or more unspecified errors occurred.", "end"};
    QTest::newRow("action failed: failure")
        << 4 << QStringList{"begin", "error 2 One or more unspecified errors occurred.", "end"};
    // Codes with no meaning of their own end up as error 2, just like 1 and 4, so an unknown exit
    // code is never taken for success.
    QTest::newRow("unlisted code: failure")
        << 77 << QStringList{"begin", "error 2 One or more unspecified errors occurred.", "end"};
}

void TestQuorMail::exitCodesRaiseEventsInOrder() {
    QFETCH(int, exitCode);
    QFETCH(QStringList, events);
    programs_->addXdgEmail(exitCode);
    mail_->setSource(source_);
    mail_->setAttachment(true);
    EventLog log(*mail_);
    mail_->Send();
    QStringList expected;
    for (const QString& e : events)
        expected << (e.startsWith("error") ? e : e + " " + source_);
    QCOMPARE(log.lines, expected);
    // One run for every exit code: a failed or cancelled message is not tried again.
    QCOMPARE(programs_->recordedRuns().size(), 1);
}

void TestQuorMail::errorTable_data() {
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2u << "One or more unspecified errors occurred.";
    QTest::newRow("3") << 3u
                       << "There was no default logon, and the user failed to log on successfully "
                          "when the logon dialog box was displayed.";
    QTest::newRow("5") << 5u << "There was insufficient memory to proceed.";
    QTest::newRow("9") << 9u << "There were too many file attachments.";
    QTest::newRow("10") << 10u << "There were too many recipients.";
    QTest::newRow("11") << 11u << "The specified attachment was not found.";
    QTest::newRow("12") << 12u << "The specified attachment could not be open.";
    QTest::newRow("14") << 14u << "A recipient did not appear in the address list.";
    QTest::newRow("15") << 15u << "The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC.";
    QTest::newRow("18") << 18u << "The text in the message was too large to sent.";
    QTest::newRow("21") << 21u
                        << "A recipient matched more than one of the recipient descriptor "
                           "structures and MAPI_DIALOG was not set.";
    // A code without an entry gives an empty text, with no general message put in its place.
    QTest::newRow("4 is unlisted") << 4u << "";
    QTest::newRow("1 carries none") << 1u << "";
}

void TestQuorMail::errorTable() {
    QFETCH(uint, code);
    QFETCH(QString, message);
    QCOMPARE(TQuorMail::errorMessage(code), message);
}

void TestQuorMail::attachmentMessage() {
    mail_->setSource(source_);
    mail_->setAttachment(true);
    mail_->setDestinatary(QStringLiteral("profesor@example.org"));
    mail_->setSubject(QStringLiteral("Informe"));
    mail_->show();
    mail_->Send();
    QVERIFY(!mail_->isVisible());
    // value(0) yields an empty list if nothing was started. The comparisons below then fail and
    // leave the test before last() is called, which needs a list with at least one element.
    const QStringList args = programs_->recordedRuns().value(0);
    QCOMPARE(option(args, "--attach"), source_);
    // In attachment mode the body is a space followed by the folder of the source, closing slash
    // included, without the file's name.
    QCOMPARE(option(args, "--body"), " " + dir_->path() + "/");
    QCOMPARE(option(args, "--subject"), QStringLiteral("Informe"));
    QCOMPARE(args.last(), QStringLiteral("mailto:profesor@example.org"));
    QVERIFY(args.contains("--utf8"));
}

void TestQuorMail::attachmentNoteWithoutFolder() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    mail_->setSource(QStringLiteral("result.txt"));
    mail_->setAttachment(true);
    mail_->Send();
    // Restored before the first check, because a failing QCOMPARE returns from the function at
    // once and later tests would then run inside this test's folder.
    QDir::setCurrent(previous);
    const QStringList args = programs_->recordedRuns().value(0);
    // The source was given as a bare name, so there is no folder to mention and the leading space
    // is all that remains.
    QCOMPARE(option(args, "--body"), QStringLiteral(" "));
    // The mail program may run in another folder: the file goes by its full path.
    QCOMPARE(option(args, "--attach"), dir_->filePath(QStringLiteral("result.txt")));
    // No recipient given: no address argument at all.
    QVERIFY(!args.last().startsWith("mailto:"));
}

void TestQuorMail::extraAttachmentsFollowTheSource_data() {
    QTest::addColumn<bool>("attachment");
    QTest::addColumn<QStringList>("extras"); // names in the test folder; "-" marks a missing one
    QTest::addColumn<QStringList>("attached");
    QTest::newRow("none") << true << QStringList{} << QStringList{"result.txt"};
    QTest::newRow("one") << true << QStringList{"resultados.csv"}
                         << QStringList{"result.txt", "resultados.csv"};
    QTest::newRow("a missing one is left out")
        << true << QStringList{"-falta.csv", "resultados.csv"}
        << QStringList{"result.txt", "resultados.csv"};
    QTest::newRow("body mode attaches nothing")
        << false << QStringList{"resultados.csv"} << QStringList{};
}

void TestQuorMail::extraAttachmentsFollowTheSource() {
    QFETCH(bool, attachment);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, attached);
    QStringList paths;
    // A leading dash is a mark for the test and not part of the name: "-falta.csv" passes the path
    // of falta.csv without creating the file, while "resultados.csv" is written first.
    for (const QString& name : extras) {
        if (name.startsWith('-'))
            paths << dir_->filePath(name.mid(1));
        else
            paths << writeFile(*dir_, name, "fecha\r\n");
    }
    mail_->setSource(source_);
    mail_->setAttachment(attachment);
    mail_->setExtraAttachments(paths);
    EventLog log(*mail_);
    mail_->Send();
    // Body mode hands over no file, so it expects just these two events; with an attachment
    // "unconfirmed" goes in at index 1, between them.
    QStringList events{"begin " + source_, "end " + source_};
    // Files given to xdg-email may not reach the message.
    if (attachment)
        events.insert(1, "unconfirmed " + source_);
    QCOMPARE(log.lines, events);
    const QStringList args = programs_->recordedRuns().value(0);
    QStringList sent;
    // Each search starts one past the last hit, and indexOf returns -1 when no further option is
    // found, which ends the loop. The names are collected in command-line order, so the comparison
    // also proves that the source comes first.
    for (qsizetype at = args.indexOf("--attach"); at >= 0; at = args.indexOf("--attach", at + 1))
        sent << QFileInfo(args.value(at + 1)).fileName();
    QCOMPARE(sent, attached);
}

void TestQuorMail::subjectAndDate_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("addDate");
    QTest::addColumn<QString>("pattern");
    // The marker <absent> stands where a subject would be: with neither text nor date the option
    // is left out altogether.
    QTest::newRow("empty, no date") << "" << false << "^<absent>$";
    // The separator is written even when there is no subject, so the text starts with " / " and
    // the date follows.
    QTest::newRow("empty, with date") << "" << true << "^ / \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$";
    QTest::newRow("subject with date")
        << "Informe" << true << "^Informe / \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$";
}

void TestQuorMail::subjectAndDate() {
    QFETCH(QString, subject);
    QFETCH(bool, addDate);
    QFETCH(QString, pattern);
    mail_->setSource(source_);
    mail_->setAttachment(true);
    mail_->setSubject(subject);
    mail_->setAddDate(addDate);
    EventLog log(*mail_);
    mail_->Send();
    const QString sent = option(programs_->recordedRuns().value(0), "--subject");
    // Send stamps the message with the current time, so the pattern checks just the shape; exact
    // values are checked on sendingDate with a fixed time.
    QVERIFY2(QRegularExpression(pattern).match(sent).hasMatch(), qPrintable(sent));
    QCOMPARE(log.lines.size(), 3);
}

void TestQuorMail::sendingDateUsesLocaleSeparators() {
    // A one-digit month, day, hour and minute show the padding with zeros. The order stays year,
    // month, day in each locale and the separator alone changes, from slashes to dots for German.
    // The later 21:05 shows the 24-hour clock.
    const QDateTime when(QDate(2003, 3, 3), QTime(9, 5));
    QCOMPARE(TQuorMail::sendingDate(when, QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("2003/03/03 09:05"));
    QCOMPARE(TQuorMail::sendingDate(when, QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("2003.03.03 09:05"));
    QCOMPARE(TQuorMail::sendingDate(QDateTime(QDate(2003, 3, 3), QTime(21, 5)), QLocale::c()),
             QStringLiteral("2003/03/03 21:05"));
}

void TestQuorMail::recipientsAreCutTo256Characters() {
    mail_->setSource(source_);
    mail_->setAttachment(true);
    mail_->setDestinatary(QString(300, QLatin1Char('x')));
    mail_->Send();
    // The limit applies to the recipient without the prefix: of 300 characters 256 remain, and
    // "mailto:" comes on top of them.
    QCOMPARE(programs_->recordedRuns().value(0).last(), "mailto:" + QString(256, QLatin1Char('x')));
    // The address, when given, is used over the display name; an option-like text stays a URI.
    mail_->setDirection(QStringLiteral("--help@example.org"));
    mail_->Send();
    // Index 1 is the second start, as runs add up within a test. The 300-character recipient is
    // still set and gives way to the address.
    QCOMPARE(programs_->recordedRuns().value(1).last(),
             QStringLiteral("mailto:--help@example.org"));
}

void TestQuorMail::sourceKeepsOnlyExistingFiles() {
    // A path is tested when it is set, and one without a file leaves the source empty.
    mail_->setSource(dir_->filePath("none.txt"));
    QCOMPARE(mail_->Source(), QString());
    mail_->setSource(source_);
    QCOMPARE(mail_->Source(), source_);
    // Removed after it was accepted, so that Send meets a source that was there when set and is
    // gone now.
    QFile::remove(source_);
    // Writing the current value again does nothing, not even the test.
    mail_->setSource(source_);
    QCOMPARE(mail_->Source(), source_);
    EventLog log(*mail_);
    mail_->Send();
    // Send looks for the file again before doing anything else: the missing event stands alone,
    // without begin or end, and no program is started.
    QCOMPARE(log.lines, QStringList{"missing " + source_});
    QVERIFY(programs_->recordedRuns().isEmpty());
}

void TestQuorMail::missingSourceRaisesOnlyFileNotExists() {
    mail_->setSource(dir_->filePath("none.txt"));
    EventLog log(*mail_);
    mail_->Send();
    // With no source kept, the event still comes but names no file, so the line ends after the
    // space.
    QCOMPARE(log.lines, QStringList{QStringLiteral("missing ")});
}

void TestQuorMail::bodyMode_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("body");
    // An empty file leaves the body option out instead of passing an empty text.
    QTest::newRow("empty file") << QByteArray() << "<absent>";
    QTest::newRow("plain, CR LF") << QByteArray("Alumno: Ana\r\nGrupo : 2B\r\n")
                                  << "Alumno: Ana\r\nGrupo : 2B\r\n";
    // The bytes e1 and f1 are single-byte characters and must arrive as á and ñ. Lone line feeds
    // become CR LF and a missing final break is added. The literal is split after \xe1 because the
    // following c would otherwise be read as another hex digit.
    QTest::newRow("plain, LF, no final break") << QByteArray("Pr\xe1"
                                                             "ctica\nMu\xf1oz")
                                               << "Práctica\r\nMuñoz\r\n";
    QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\nb\r\n") << "a\r\n\r\nb\r\n";
    QTest::newRow("rich text")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                      "\\f0 Pr\\'e1ctica \\b negrita\\b0\\par Segunda\\tab l\\u237?nea\\par}")
        << "Práctica negrita\r\nSegunda\tlínea\r\n";
}

void TestQuorMail::bodyMode() {
    QFETCH(QByteArray, content);
    QFETCH(QString, body);
    const QString path = writeFile(*dir_, QStringLiteral("informe.txt"), content);
    mail_->setSource(path);
    mail_->setAttachment(false);
    EventLog log(*mail_); // its begin handler is replaced below
    QString controlSeen;
    // Runs in the middle of Send, while the control that loads the text exists. The pattern admits
    // the names Document0 to Document12; the name is noted only if there is exactly one such
    // control under the form and it is not visible, and otherwise stays empty and fails the test.
    mail_->OnBeginDocument = [&](TQuorMail*, const QString&) {
        const auto controls = form_->findChildren<QPlainTextEdit*>(
            QRegularExpression(QStringLiteral("^Document([0-9]|1[0-2])$")));
        controlSeen = controls.size() == 1 && !controls[0]->isVisible() ? controls[0]->objectName()
                                                                        : QString();
    };
    mail_->Send();
    // The begin line is missing because its handler was replaced, and no unconfirmed line appears
    // since the text travels in the body and not as a file.
    QCOMPARE(log.lines, QStringList{"end " + path});
    QVERIFY(!controlSeen.isEmpty());
    // The control must be gone by the time Send returns, so repeated sends do not pile up hidden
    // editors on the form.
    QVERIFY(!form_->findChild<QPlainTextEdit*>(controlSeen));
    const QStringList args = programs_->recordedRuns().value(0);
    QCOMPARE(option(args, "--body"), body);
    QVERIFY(!args.contains("--attach"));
}

void TestQuorMail::aboutIsFixed() {
    // Setting the text is accepted but has no effect; the property keeps returning the constant.
    mail_->setAbout(QStringLiteral("otra cosa"));
    QCOMPARE(mail_->About(), TQuorMail::Credit);
    QCOMPARE(mail_->size(), QSize(26, 26));
}

QTEST_MAIN(TestQuorMail)
#include "tst_quormail.moc"
