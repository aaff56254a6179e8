/*
 * Writes mails, mailboxes and loose files to a temporary folder, has the collector read them into
 * a class book, and compares the table rows and warnings with what is expected. The small builders
 * make the rows, reports and mails; readAll runs the whole reading and returns both results as
 * text. Most cases are rows of one data-driven test, each with a folder of its own, so nothing
 * carries over from one case to the next. The other tests cover paths given one by one, a file to
 * be passed over, and the attachment made by the program's own packing code.
 */
#include "results/ClassBook.h"
#include "results/ResultsCollector.h"

#include "MailFixture.h"
#include "platform/MailBundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the teacher received, as mail clients keep it, to the rows of the class table: every
// kind of input, each result counted once, and every file that cannot be read named in a warning
// while the rest is read.
class TestNotasInput : public QObject {
    Q_OBJECT

private slots:
    void classTableFromReceivedFiles_data();
    void classTableFromReceivedFiles();
    void givenFilesAreReadLikeWalkedOnes();
    void ownOutputIsPassedOver();
    void packedFileOfThePupilsProgram();

private:
    // Not a slot, so Qt Test does not run it as a test. It adds rows to the table being built and
    // must be called from the data function after the columns are declared.
    static void addRunCases();
};

namespace {

using namespace MailFixture;

struct InputFile {
    QString path; // relative to the folder that is read
    QByteArray bytes;
};
using InputFiles = QList<InputFile>;

const QString Ana = QStringLiteral("Ana Pérez");
// The comma and the quotes force the name to be quoted in a record, and the accented letters show
// whether the text was decoded rightly.
const QString Luis = QStringLiteral("Luis Núñez, \"Lucho\"");
const QString Begona = QStringLiteral("Begoña Ibáñez");
const QString GroupA = QStringLiteral("2º A");
const QString GroupB = QStringLiteral("2º B");
const QString GroupC = QStringLiteral("1º C");

// 9, 12 and 10 right of 12: two of the plan and below swapped and one empty square, none, the
// side views swapped.
ResultsRow ana(int n) {
    // The number is also the minute of the row, which keeps the three sheets distinct. Any number
    // other than 1 or 2 gives the third sheet.
    switch (n) {
    case 1:
        return row(Ana, GroupB, 1, {Mistake::PlanAndBelow, Mistake::PlanAndBelow, Mistake::Empty});
    case 2:
        return row(Ana, GroupB, 2, {});
    default:
        return row(Ana, GroupB, 3, {Mistake::LeftAndRight, Mistake::LeftAndRight});
    }
}

// All 12 right. The minute is what tells such rows apart.
ResultsRow nameless(int minute) {
    return row({}, {}, minute, {});
}

// Works on its own copy, so the same row can be put into different runs.
ResultsRow inRun(ResultsRow made, const QString& run) {
    made.run = run;
    return made;
}

const QString RunA = QStringLiteral("aaaaaaaa-1111-4111-8111-111111111111");
const QString RunB = QStringLiteral("bbbbbbbb-2222-4222-8222-222222222222");
const QString RunC = QStringLiteral("cccccccc-3333-4333-8333-333333333333");

// 6 right of 12.
ResultsRow luis() {
    // Four mistakes of one kind against two of another, so the most common one is clear.
    return row(Luis, GroupA, 4,
               {Mistake::OtherCross, Mistake::OtherCross, Mistake::OtherCross, Mistake::OtherCross,
                Mistake::OtherView, Mistake::OtherView});
}

// One table row as the test writes it: group|pupil|sheets|right|dealt|percentage|mistake.
QString text(const PupilSummary& pupil) {
    // Both values may be absent and are then written as "-". A report holds totals without the
    // kinds of mistake, so pupils known just from reports end in "-".
    const auto share = pupil.percentage();
    const auto mistake = pupil.commonMistake();
    return QStringList{pupil.group,
                       pupil.shownName(),
                       QString::number(pupil.sheets),
                       QString::number(pupil.right),
                       QString::number(pupil.dealt),
                       share ? QString::number(*share) : QStringLiteral("-"),
                       mistake ? Mistakes::label(*mistake) : QStringLiteral("-")}
        .join(QLatin1Char('|'));
}

// 9 + 12 right of 24 is 87.5 percent, shown as 88.
const QString AnaFirstTwo = GroupB + "|" + Ana + "|2|21|24|88|Planta e inferior cambiadas";
// 9 + 12 + 10 right of 36 is 86.1 percent. Two squares were swapped between plan and below and two
// between the side views; the table must name the first of these.
const QString AnaAll = GroupB + "|" + Ana + "|3|31|36|86|Planta e inferior cambiadas";
const QString AnaFirst = GroupB + "|" + Ana + "|1|9|12|75|Planta e inferior cambiadas";
const QString LuisRow = GroupA + "|" + Luis + "|1|6|12|50|Vista de la otra cruz";
// 20 of 24 is 83.3 percent, shown as 83.
const QString BegonaRun = GroupC + "|" + Begona + "|2|20|24|83|-";

// Everything but the attachments keeps the starting values of Mail, so a case that needs another
// subject, date or identifier builds its mail by hand.
QByteArray mailWith(const QList<Attachment>& attachments) {
    Mail mail;
    mail.attachments = attachments;
    return message(mail);
}

// The order of the list fixes the mail numbers in the warnings, which count from 1.
QByteArray mboxOf(const QList<Mail>& mails) {
    QByteArray box;
    for (const Mail& mail : mails)
        box += mboxEntry(mail);
    return box;
}

Mail recordMail(const QList<ResultsRow>& rows) {
    Mail mail;
    mail.attachments = {recordAttachment(rows)};
    return mail;
}

// The identifier and date are set because they decide whether equal blocks are one mail read again
// or two runs.
Mail reportMail(const QByteArray& report, const QByteArray& id, const QByteArray& date) {
    Mail mail;
    mail.attachments = {reportAttachment(report)};
    mail.messageId = id;
    mail.date = date;
    return mail;
}

// Two presses of "Enviar" in one run: 10 right of the first 12 views, then 20 of 24.
QByteArray begonaFirst() {
    return reportBlock(Begona, GroupC, 10, 12);
}
// Starts with exactly the bytes of the first send, as a result.txt that has grown does, so the two
// can be recognised as one run.
QByteArray begonaBoth() {
    return begonaFirst() + reportBlock(Begona, GroupC, 20, 24);
}

// A mail whose record ends in the middle of Luis's row and whose last boundary is missing, as
// when a download is cut short.
QByteArray cutMail() {
    Mail mail;
    // The namespace is needed here: the variable of the same name already hides the function.
    QByteArray record = MailFixture::record({ana(3), luis()});
    // Takes away the end of the last row. The row of Ana's third sheet before it stays whole and
    // must still count.
    record.chop(30);
    mail.attachments = {Attachment{ResultsRecord::FileName, record, "text/csv", {}}};
    QByteArray text = message(mail);
    // Cuts from the closing boundary on, which is what makes the mail look unfinished.
    text.truncate(text.lastIndexOf("--" + mail.boundary + "--"));
    return text;
}

QByteArray forwardedMail() {
    Mail inner = recordMail({ana(1), ana(2)});
    // The inner mail needs a boundary of its own. With the same one, its closing line would end
    // the outer mail too early.
    inner.boundary = "=_otra_frontera";
    Mail outer;
    outer.body = QStringLiteral("Te reenvío el correo de Ana.");
    outer.attachments = {Attachment{
        QStringLiteral("reenviado.eml"), message(inner), "message/rfc822", {}, Encoding::Plain}};
    return message(outer);
}

// Creates the folders on the way, so cases can use paths such as "copia/a.eml". A failed check
// here is recorded and leaves this function, but the caller goes on.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

struct Reading {
    QStringList rows;
    QStringList warnings;
};

Reading readAll(const QStringList& inputs, const QStringList& passedOver = {}) {
    ClassBook book;
    Reading reading;
    ResultsCollector collector(book, [&](const QString& warning) { reading.warnings << warning; });
    // Files to pass over have to be named before the reading starts.
    for (const QString& path : passedOver)
        collector.passOver(path);
    // One collector and one book serve all inputs, so a result repeated in two of them can be
    // counted once.
    for (const QString& input : inputs)
        collector.read(input);
    for (const PupilSummary& pupil : book.table(QLocale(QLocale::Spanish, QLocale::Spain)))
        reading.rows << text(pupil);
    return reading;
}

} // namespace

Q_DECLARE_METATYPE(InputFiles)

void TestNotasInput::classTableFromReceivedFiles_data() {
    QTest::addColumn<InputFiles>("files");
    QTest::addColumn<QStringList>("rows");
    // Each warning must name what the test gives here; no other warning may come.
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("record in base64")
        << InputFiles{{"a.eml", mailWith({recordAttachment({ana(1), ana(2)})})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    QTest::newRow("record in quoted-printable")
        << InputFiles{{"a.eml",
                       mailWith({recordAttachment({ana(1), ana(2)}, Encoding::QuotedPrintable)})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    // Neither the capitals nor the folders before the name may keep the record from being
    // recognised.
    QTest::newRow("attachment named in capitals, with a Windows path")
        << InputFiles{{"a.eml", mailWith({Attachment{"C:\\Users\\ana\\RESULTADOS.CSV",
                                                     record({ana(1), ana(2)}),
                                                     "text/csv",
                                                     {}}})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    // The first sheet comes in both mails and counts once, giving 21 of 24 and not 30 of 36.
    QTest::newRow("later mail repeats the earlier rows")
        << InputFiles{{"1.eml", mailWith({recordAttachment({ana(1)})})},
                      {"2.eml", mailWith({recordAttachment({ana(1), ana(2)})})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    QTest::newRow("same mail saved twice")
        << InputFiles{{"a.eml", mailWith({recordAttachment({ana(1), ana(2)})})},
                      {"copia/a.eml", mailWith({recordAttachment({ana(1), ana(2)})})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    Mail anaWithFromLine = recordMail({ana(1), ana(2), ana(3)});
    // A body line that begins with "From " looks like the start of the next mail in an mbox;
    // splitting there would lose the record attached after it.
    anaWithFromLine.body = QStringLiteral("Hola:\nFrom the last lesson, my three sheets.\nAna");
    Mail unrelated;
    unrelated.subject = QStringLiteral("Reunión de departamento");
    // Ana's first sheet is in the second and fourth mails and counts once. The index file beside
    // the mailbox must bring no warning, while the unrelated mail is summed up in one with its
    // number.
    QTest::newRow("mbox with an escaped From line and its index")
        << InputFiles{{"Inbox", mboxOf({unrelated, recordMail({ana(1)}), recordMail({luis()}),
                                        anaWithFromLine})},
                      {"Inbox.msf", QByteArray("// <!-- <mdb:mork:z v=\"1.4\"/> -->\n")}}
        << QStringList{LuisRow, AnaAll}
        << QStringList{"Inbox: 1 correo sin resultados, que no son de Revadiz Ivuvode (correo 1)"};
    QTest::newRow("result.txt files of one run, Windows-1252 with CR LF")
        << InputFiles{{"result.txt", begonaFirst()}, {"result (1).txt", begonaBoth()}}
        << QStringList{BegonaRun} << QStringList{};
    // The second and third mails carry the same report in different encodings, and the first
    // carries its beginning, so together they are one run: 20 of 24.
    QTest::newRow("result.txt mailed before the record existed")
        << InputFiles{{"1.eml", mailWith({reportAttachment(begonaFirst())})},
                      {"2.eml", mailWith({reportAttachment(begonaBoth(), Encoding::Base64)})},
                      {"2-copia.eml", mailWith({reportAttachment(begonaBoth())})}}
        << QStringList{BegonaRun} << QStringList{};
    // 7 of 12 cannot continue a run that already stands at 24, so it is a new one: 20 + 7 right of
    // 36, which is 75 percent.
    QTest::newRow("two runs of result.txt add up")
        << InputFiles{{"lunes.txt", begonaBoth()},
                      {"martes.txt", reportBlock(Begona, GroupC, 7, 12)}}
        << QStringList{GroupC + "|" + Begona + "|3|27|36|75|-"} << QStringList{};
    // Both attachments tell of the same sheet. The mistake named in the expected row can come just
    // from the record.
    QTest::newRow("result.txt beside the record is not counted again")
        << InputFiles{{"a.eml", mailWith({reportAttachment(reportBlock(Ana, GroupB, 9, 12)),
                                          recordAttachment({ana(1)})})}}
        << QStringList{AnaFirst} << QStringList{};
    // The stated character sets contradict the bytes or each other. A reading that trusted them
    // would spoil the accented names, and one pupil could end up as two rows.
    QTest::newRow("labels that do not fit the bytes")
        << InputFiles{{"a.eml", mailWith({Attachment{ResultsRecord::FileName, record({luis()}),
                                                     "text/csv", "iso-8859-1"}})},
                      {"b.eml",
                       mailWith({Attachment{"result.txt", begonaBoth(), "text/plain", "utf-8"}})},
                      {"c.eml", mailWith({Attachment{"result.txt", begonaBoth(), "text/plain",
                                                     "iso-8859-15"}})}}
        << QStringList{BegonaRun, LuisRow} << QStringList{};
    // The record lies one level deeper, inside the attached mail, and must be found there.
    QTest::newRow("forwarded mail") << InputFiles{{"reenvio.eml", forwardedMail()}}
                                    << QStringList{AnaFirstTwo} << QStringList{};
    // The good mail gives sheets 1 and 2, and the cut one still gives sheet 3, hence 31 of 36. The
    // cut mail brings two warnings, one for the mail and one for its broken row. The binary file
    // states its length because its bytes include zeros, where a plain string would end.
    QTest::newRow("damaged and foreign files are passed over")
        << InputFiles{{"a.eml", mailWith({recordAttachment({ana(1), ana(2)})})},
                      {"basura.bin", QByteArray("\x89\x00\xff\x13PNG\r\n\x1a\n\x00\x00", 12)},
                      {"lista.txt", "Lista de la compra:\nleche\n"},
                      {"cortado.eml", cutMail()},
                      {"vacio.eml", mailWith({})},
                      {"Enviados", mboxOf({Mail{}})}}
        << QStringList{AnaAll}
        << QStringList{"Enviados, correo 1 («Resultados del test de Revadiz Ivuvode: / "
                       "2026/03/09 10:05»): el correo no lleva resultados",
                       "basura.bin: no es un correo ni un archivo de resultados",
                       "cortado.eml: el correo está dañado o cortado",
                       "cortado.eml, resultados.csv, línea 3: no es una fila del registro",
                       "lista.txt: no es un correo ni un archivo de resultados",
                       "vacio.eml: el correo no lleva resultados"};
    // The rows go into the same table, so each must fill the same three columns.
    addRunCases();
    QByteArray badRow = record({ana(1), ana(2)});
    badRow.insert(badRow.indexOf("\r\n") + 2, "2026-03-09T10:00:00,Ana,2º B,x.bmp,13,12\r\n");
    QTest::newRow("bad row in a good record")
        << InputFiles{{"resultados.csv", badRow}} << QStringList{AnaFirstTwo}
        << QStringList{"resultados.csv, línea 2: no es una fila del registro"};
    QTest::newRow("bad block in a good report")
        << InputFiles{{"result.txt",
                       begonaFirst() + "Alumno: nadie\r\n" + reportBlock(Begona, GroupC, 20, 24)}}
        << QStringList{BegonaRun}
        << QStringList{"result.txt, línea 6: no es parte de un bloque del informe"};
}

// What versions that tell runs send, and the counting of each run once.
void TestNotasInput::addRunCases() {
    const QByteArray anaRecord = record({inRun(ana(1), RunA), inRun(ana(2), RunA)});
    // The totals fit the record made above: 9 after the first sheet, 9 + 12 = 21 after the second.
    const QByteArray anaReport = reportBlock(Ana, GroupB, 9, 12) + reportBlock(Ana, GroupB, 21, 24);
    QTest::newRow("loose result.txt and record of one run count once")
        << InputFiles{{"result.txt", anaReport}, {"resultados.csv", anaRecord}}
        << QStringList{AnaFirstTwo} << QStringList{};
    // The three rows differ by run, and the two without a name must not be joined. They are shown
    // by the first eight characters of the run and come first, as their group is empty.
    QTest::newRow("pupils who never gave their name stay apart")
        << InputFiles{{"1.eml", mailWith({recordAttachment({inRun(nameless(1), RunA)})})},
                      {"2.eml", mailWith({recordAttachment({inRun(nameless(2), RunB)})})},
                      {"3.eml", mailWith({recordAttachment({inRun(ana(1), RunC)})})}}
        << QStringList{"|(sin nombre) aaaaaaaa|1|12|12|100|-",
                       "|(sin nombre) bbbbbbbb|1|12|12|100|-", AnaFirst}
        << QStringList{};
    // The report's 24 views cover both rows, so the one without a name becomes Ana's. The rows
    // make 24 of 24 while the report says 21; the table keeps the figures of the rows and takes
    // just the name from the report.
    QTest::newRow("an earlier version's record takes the name of its result.txt")
        << InputFiles{{"a.eml", mailWith({reportAttachment(anaReport),
                                          recordAttachment({nameless(1), ana(2)})})}}
        << QStringList{GroupB + "|" + Ana + "|2|24|24|100|-"} << QStringList{};
    // Report and record of the same run in one file, so each sheet is in it twice and must count
    // once.
    const QByteArray both = bundle(anaReport, anaRecord);
    QTest::newRow("the single attachment, loose")
        << InputFiles{{BundleName, both}} << QStringList{AnaFirstTwo} << QStringList{};
    // The file has to be recognised although its type says nothing of what it holds.
    QTest::newRow("the single attachment, as a file of any type")
        << InputFiles{{"a.eml",
                       mailWith({Attachment{BundleName, both, "application/octet-stream", {}}})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    // Attached as a mail, the file is read as a forwarded one would be. It goes in unencoded for
    // that.
    QTest::newRow("the single attachment, as a mail")
        << InputFiles{{"a.eml", mailWith({Attachment{
                                    BundleName, both, "message/rfc822", {}, Encoding::Plain}})}}
        << QStringList{AnaFirstTwo} << QStringList{};
    Mail monday = reportMail(begonaFirst(), "lunes@example.org", "Mon, 02 Mar 2026 10:05:00 +0100");
    Mail tuesday =
        reportMail(begonaFirst(), "martes@example.org", "Tue, 03 Mar 2026 10:05:00 +0100");
    // Monday's mail is in the box twice with one identifier and counts once. Tuesday's has equal
    // blocks but its own identifier and day, so the sum is 10 + 10 of 24.
    QTest::newRow("two mails with the same blocks are two runs")
        << InputFiles{{"Inbox", mboxOf({monday, tuesday, monday})}}
        << QStringList{GroupC + "|" + Begona + "|2|20|24|83|-"} << QStringList{};
    Mail unrelated;
    unrelated.subject = QStringLiteral("Hola");
    // Keeps the usual subject, and so is taken for a mail of the program that lost its
    // attachments. The unrelated mail differs from it by its subject.
    Mail lost;
    lost.body = QStringLiteral("Sin adjuntos: el programa de correo no los puso.");
    // The mail that should have had results gets a warning of its own with its number and subject.
    // The foreign one is just counted in the summary, which comes last for the box.
    QTest::newRow("a mail of the program without results in an mbox")
        << InputFiles{{"Inbox", mboxOf({recordMail({ana(1)}), lost, unrelated})}}
        << QStringList{AnaFirst}
        << QStringList{"Inbox, correo 2 («Resultados del test de Revadiz Ivuvode: / 2026/03/09 "
                       "10:05»): el correo no lleva resultados",
                       "Inbox: 1 correo sin resultados, que no son de Revadiz Ivuvode (correo 3)"};
}

void TestNotasInput::classTableFromReceivedFiles() {
    QFETCH(InputFiles, files);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, warnings);
    QTemporaryDir dir;
    for (const InputFile& file : files)
        write(dir.filePath(file.path), file.bytes);
    const Reading reading = readAll({dir.path()});
    QCOMPARE(reading.rows, rows);
    // The counts must agree before the loop, which uses the same index for both lists.
    QCOMPARE(reading.warnings.size(), warnings.size());
    // Warnings are compared in order. The part of the expected text before its first comma or
    // colon is the file's name, so "cortado.eml, resultados.csv, línea 3" gives "cortado.eml"; the
    // warning must start with the full path of that file and contain the whole expected text.
    for (qsizetype i = 0; i < warnings.size(); ++i)
        QVERIFY2(reading.warnings[i].startsWith(dir.filePath(
                     warnings[i].section(QRegularExpression(QStringLiteral("[,:]")), 0, 0))) &&
                     reading.warnings[i].contains(warnings[i]),
                 qPrintable(reading.warnings[i]));
}

void TestNotasInput::givenFilesAreReadLikeWalkedOnes() {
    QTemporaryDir dir;
    write(dir.filePath("Inbox"), mboxOf({recordMail({ana(1)}), recordMail({luis()})}));
    write(dir.filePath("ana.eml"), mailWith({recordAttachment({ana(1), ana(2)})}));
    write(dir.filePath("otra/result.txt"), begonaBoth());
    // A mailbox, a mail, a folder and a path that does not exist, read by one collector. Ana's
    // first sheet is in both the mailbox and her mail and counts once.
    const Reading reading = readAll(
        {dir.filePath("Inbox"), dir.filePath("ana.eml"), dir.filePath("otra"), dir.filePath("no")});
    QCOMPARE(reading.rows, (QStringList{BegonaRun, LuisRow, AnaFirstTwo}));
    // The missing path brings one warning and does not undo what was read before it.
    QCOMPARE(reading.warnings, QStringList{dir.filePath("no") + ": no existe"});
}

void TestNotasInput::ownOutputIsPassedOver() {
    QTemporaryDir dir;
    write(dir.filePath("ana.eml"), mailWith({recordAttachment({ana(1)})}));
    write(dir.filePath("notas.csv"), "Grupo,Alumno\r\n");
    // The table lies in the folder that is read. Without being passed over it would be met in the
    // walk like any other file.
    const Reading reading = readAll({dir.path()}, {dir.filePath("notas.csv")});
    QCOMPARE(reading.rows, QStringList{AnaFirst});
    QCOMPARE(reading.warnings, QStringList{});
}

// The single attachment as the pupils' program packs it, loose and attached to a mail.
void TestNotasInput::packedFileOfThePupilsProgram() {
    QTemporaryDir dir;
    // These sources lie outside the folder read at the end, so the results can reach the table
    // through the packed file alone.
    write(dir.filePath("envio/result.txt"),
          reportBlock(Ana, GroupB, 9, 12) + reportBlock(Ana, GroupB, 21, 24));
    write(dir.filePath("envio/resultados.csv"), record({inRun(ana(1), RunA), inRun(ana(2), RunA)}));
    // The packing takes paths, so both files must be on disk by now.
    const QByteArray packed = MailBundle::compose(
        QStringLiteral("Resultados del test de Revadiz Ivuvode: / 2026/03/09 10:05"),
        {dir.filePath("envio/result.txt"), dir.filePath("envio/resultados.csv")});
    write(dir.filePath("correo/suelto/") + MailBundle::FileName, packed);
    // The same bytes as the loose copy, this time inside a mail. With each copy holding report and
    // record, the two sheets arrive four times and must still give 21 of 24.
    write(dir.filePath("correo/adjunto.eml"),
          mailWith({Attachment{MailBundle::FileName, packed, "application/octet-stream", {}}}));
    const Reading reading = readAll({dir.filePath("correo")});
    QCOMPARE(reading.rows, QStringList{AnaFirstTwo});
    QCOMPARE(reading.warnings, QStringList{});
}

QTEST_GUILESS_MAIN(TestNotasInput)
#include "tst_notasinput.moc"
