/*
 * Compares how one message is prepared for different mail programs, without starting any of them.
 * The tables go from the desktop entry to the kind of program, from the kind to its command line,
 * and from the files in a home folder to whether an account is set up. The last test composes a
 * MIME message file and takes it apart again to recover the attachments. Files are written to
 * temporary folders, so the user's own mail settings play no part.
 */
#include "platform/MailBundle.h"
#include "platform/MailClients.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the missing parent folders first, as the rows name nested paths. The file is opened
// without text mode, so line ends are written as given. A failed check marks the test as failed
// but returns only from this helper, and the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Every file must reach the compose window of the mail programs schools use, each by its own
// command line, and the pupil is told when that cannot be known.
class TestMailClients : public QObject {
    Q_OBJECT

private slots:
    void handlerNamesTheProgram_data();
    void handlerNamesTheProgram();
    void everyAttachmentIsHandedOver_data();
    void everyAttachmentIsHandedOver();
    void anAccountIsFound_data();
    void anAccountIsFound();
    void bundleCarriesEveryFile();
};

// The kinds travel as int, which QFETCH can carry without a registered metatype.
void TestMailClients::handlerNamesTheProgram_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    QTest::newRow("Thunderbird") << "thunderbird.desktop" << int(MailClients::Kind::Thunderbird);
    // The prefix and the capital letter differ from the plain entry, yet both must give the same
    // kind.
    QTest::newRow("Thunderbird, flatpak")
        << "org.mozilla.Thunderbird.desktop" << int(MailClients::Kind::Thunderbird);
    QTest::newRow("Claws Mail") << "claws-mail.desktop" << int(MailClients::Kind::ClawsMail);
    QTest::newRow("Evolution") << "org.gnome.Evolution.desktop"
                               << int(MailClients::Kind::Evolution);
    QTest::newRow("KMail") << "org.kde.kmail2.desktop" << int(MailClients::Kind::KMail);
    // A program without a command line of its own, and an empty entry, both fall to Other, which
    // is served by xdg-email.
    QTest::newRow("Geary") << "org.gnome.Geary.desktop" << int(MailClients::Kind::Other);
    QTest::newRow("none") << "" << int(MailClients::Kind::Other);
}

void TestMailClients::handlerNamesTheProgram() {
    QFETCH(QString, entry);
    QFETCH(int, kind);
    QCOMPARE(int(MailClients::kindOf(entry)), kind);
}

void TestMailClients::everyAttachmentIsHandedOver_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString report = QStringLiteral("/home/ana/result.txt");
    const QString record = QStringLiteral("/home/ana/.local/share/revadiz-ivuvode/resultados.csv");
    const QString reportUrl = QStringLiteral("file:///home/ana/result.txt");
    const QString recordUrl =
        QStringLiteral("file:///home/ana/.local/share/revadiz-ivuvode/resultados.csv");
    // Values are percent-encoded, slashes included: "Resultados / 1" becomes Resultados%20%2F%201.
    // The @ of the recipient stays as it is.
    const QString mailto = QStringLiteral("mailto:p@example.org?subject=Resultados%20%2F%201&body="
                                          "%20%2Fhome%2Fana%2F");
    // All fields form one argument after -compose. Commas separate the fields, and a comma also
    // separates the two file URLs, which is why they share one pair of quotes.
    QTest::newRow("Thunderbird")
        << int(MailClients::Kind::Thunderbird) << "thunderbird"
        << QStringList{"-compose", "to='p@example.org',subject='Resultados / 1',body=' /home/ana/',"
                                   "attachment='" +
                                       reportUrl + "," + recordUrl + "'"};
    // Given two attach fields in a mailto: address, Claws Mail attaches nothing.
    QTest::newRow("Claws Mail") << int(MailClients::Kind::ClawsMail) << "claws-mail"
                                << QStringList{"--compose", mailto, "--attach", report, record};
    QTest::newRow("Evolution") << int(MailClients::Kind::Evolution) << "evolution"
                               << QStringList{mailto +
                                              "&attach=" + QUrl::toPercentEncoding(reportUrl) +
                                              "&attach=" + QUrl::toPercentEncoding(recordUrl)};
    // Each file has its own --attach with a URL, and the recipient comes last as a bare mailto:
    // address.
    QTest::newRow("KMail") << int(MailClients::Kind::KMail) << "kmail"
                           << QStringList{"--composer",     "--subject",
                                          "Resultados / 1", "--body",
                                          " /home/ana/",    "--attach",
                                          reportUrl,        "--attach",
                                          recordUrl,        "mailto:p@example.org"};
    // Here the attachments are plain paths and not URLs, unlike the KMail row with its similar
    // options.
    QTest::newRow("any other, through xdg-email")
        << int(MailClients::Kind::Other) << "xdg-email"
        << QStringList{"--utf8",   "--subject", "Resultados / 1", "--body", " /home/ana/",
                       "--attach", report,      "--attach",       record,   "mailto:p@example.org"};
}

void TestMailClients::everyAttachmentIsHandedOver() {
    QFETCH(int, kind);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // One message serves all the rows. The leading space of the body is deliberate data: it must
    // survive in each command line, as a plain space or as %20. The order is recipients, subject,
    // body, attachments.
    const MailClients::Composition message{
        {QStringLiteral("p@example.org")},
        QStringLiteral("Resultados / 1"),
        QStringLiteral(" /home/ana/"),
        {QStringLiteral("/home/ana/result.txt"),
         QStringLiteral("/home/ana/.local/share/revadiz-ivuvode/resultados.csv")}};
    const MailClients::Command command =
        MailClients::composeCommand(MailClients::Kind(kind), message);
    // Arguments are compared as a list, so a subject with spaces must stay one element and needs
    // no shell quoting.
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

void TestMailClients::anAccountIsFound_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file"); // below the home folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("found");
    const int thunderbird = int(MailClients::Kind::Thunderbird);
    const int claws = int(MailClients::Kind::ClawsMail);
    const int evolution = int(MailClients::Kind::Evolution);
    const int kmail = int(MailClients::Kind::KMail);
    const QByteArray identity = "user_pref(\"mail.identity.id1.useremail\", \"ana@ies.es\");\n";
    // This row and the next differ in both the root folder and the profile's name, and the
    // identity must be found in either place.
    QTest::newRow("Thunderbird with an identity")
        << thunderbird << ".thunderbird/x1.default-esr/prefs.js" << identity << true;
    QTest::newRow("Thunderbird, snap")
        << thunderbird << "snap/thunderbird/common/.thunderbird/x1.default/prefs.js" << identity
        << true;
    // The preferences file already exists here, so its presence is not enough: it holds no
    // identity with an address.
    QTest::newRow("Thunderbird before its account assistant")
        << thunderbird << ".thunderbird/x1.default-esr/prefs.js"
        << QByteArray("user_pref(\"mail.shell.checkDefaultClient\", false);\n") << false;
    // An empty file name means that nothing is written and the home folder stays empty.
    QTest::newRow("Thunderbird never started") << thunderbird << "" << QByteArray() << false;
    QTest::newRow("Claws Mail with an account")
        << claws << ".claws-mail/accountrc"
        << QByteArray("[Account: 1]\naccount_name=ana\nname=Ana\naddress=ana@ies.es\n") << true;
    // The program's folder is there, but it has no accountrc, so no account is reported.
    QTest::newRow("Claws Mail before its first-start assistant")
        << claws << ".claws-mail/clawsrc" << QByteArray("[Common]\n") << false;
    // Both Evolution rows put a .source file in the same folder. What separates them is the
    // content: this one has a [Mail Identity] section, the next only a [Mail Account] for local
    // folders.
    QTest::newRow("Evolution with a mail identity")
        << evolution << ".config/evolution/sources/1a2b.source"
        << QByteArray("[Data Source]\nDisplayName=ana@ies.es\n\n[Mail Identity]\nAddress=ana@"
                      "ies.es\nName=Ana\n")
        << true;
    QTest::newRow("Evolution with its own folders only")
        << evolution << ".config/evolution/sources/local.source"
        << QByteArray("[Data Source]\nDisplayName=En este equipo\n\n[Mail Account]\n"
                      "BackendName=maildir\n")
        << false;
    QTest::newRow("KMail with an identity")
        << kmail << ".config/emailidentities"
        << QByteArray("[Identity #0]\nEmail Address=ana@ies.es\n") << true;
}

// Builds a home folder with at most one file and passes its path in.
void TestMailClients::anAccountIsFound() {
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QTemporaryDir home;
    if (!file.isEmpty())
        writeFile(home.filePath(file), content);
    QCOMPARE(MailClients::hasAccount(MailClients::Kind(kind), home.path()), found);
}

void TestMailClients::bundleCarriesEveryFile() {
    QTemporaryDir dir;
    // The byte E1 is á in Windows-1252. The literal is split after it because the c that follows
    // is a hex digit and would be read as part of the escape.
    const QByteArray report = "Pr\xe1"
                              "ctica de Revadiz Ivuvode \r\n";
    // This text is UTF-8, where ñ takes two bytes, so the two attachments need different charset
    // labels in the bundle.
    const QByteArray record = "fecha,alumno\r\n2026-03-09T10:05:07,Iñaki\r\n";
    writeFile(dir.filePath("result.txt"), report);
    writeFile(dir.filePath("resultados.csv"), record);
    // Latin-1 turns each byte into one character, so the whole message can be searched as text
    // without loss.
    const QString text = QString::fromLatin1(MailBundle::compose(
        QStringLiteral("Resultados del test de Revadiz Ivuvode: / 2026/03/09 10:05"),
        {dir.filePath("result.txt"), dir.filePath("resultados.csv")}));
    // The boundary is read from the header, as the test cannot know it beforehand. Without a match
    // captured(1) is empty, which the next check catches.
    const auto boundary =
        QRegularExpression(QStringLiteral("boundary=\"([^\"]+)\"")).match(text).captured(1);
    QVERIFY(!boundary.isEmpty());
    const QStringList parts = text.split(QStringLiteral("--") + boundary);
    // The headers, two parts, and the closing mark.
    QCOMPARE(parts.size(), 4);
    QVERIFY(parts[0].contains(QStringLiteral("MIME-Version: 1.0\r\n")));
    QVERIFY(parts[0].contains(QStringLiteral("Subject: Resultados del test de Revadiz Ivuvode: / "
                                             "2026/03/09 10:05\r\n")));
    // The last delimiter is the boundary followed by two more dashes, so after the split only
    // those dashes and the line end remain.
    QCOMPARE(parts[3], QStringLiteral("--\r\n"));
    const QList<std::pair<QString, QByteArray>> expected{
        {QStringLiteral("text/plain; charset=windows-1252; name=\"result.txt\""), report},
        {QStringLiteral("text/csv; charset=utf-8; name=\"resultados.csv\""), record}};
    // Piece 0 holds the message headers, so file i is found in piece i + 1.
    for (int i = 0; i < 2; ++i) {
        const QString& part = parts[i + 1];
        QVERIFY2(part.contains(QStringLiteral("Content-Type: ") + expected[i].first),
                 qPrintable(part));
        QVERIFY(part.contains(QStringLiteral("Content-Transfer-Encoding: base64\r\n")));
        // A blank line ends the part's headers; the 4 skips the \r\n\r\n itself. Decoding ignores
        // the line breaks inside the base64 text, and the result must equal the file byte for
        // byte, with its \r\n endings and its own encoding.
        const QString body = part.mid(part.indexOf(QStringLiteral("\r\n\r\n")) + 4);
        QCOMPARE(QByteArray::fromBase64(body.toLatin1()), expected[i].second);
    }
}

QTEST_GUILESS_MAIN(TestMailClients)
#include "tst_mailclients.moc"
