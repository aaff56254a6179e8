/*
 * Runs the command-line tool as a child process on files written into temporary folders, then
 * checks its exit code, what it prints and the files it leaves. Inputs are mails built in memory
 * with MailFixture, a file of junk bytes and class lists. Each test fills a folder, starts the
 * tool through one shared helper and reads the results back from disk. Nothing is kept between
 * runs except in the test that runs the tool twice on purpose.
 */
#include "MailFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// revadiz-notas as the teacher runs it: what it writes, where, and its exit codes.
class TestNotasTool : public QObject {
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void runTwiceOnItsOwnFolder();
    void outputFolderIsMade();
    void classListGivesGradebookFiles_data();
    void classListGivesGradebookFiles();
};

namespace {

// The exit code stays -1 when the tool did not end normally, which matches none of the expected
// codes 0, 1 and 2.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the tool ends. REVADIZ_NOTAS_TOOL must expand to a string literal, because
// QStringLiteral takes nothing else.
Run runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(REVADIZ_NOTAS_TOOL), arguments);
    Run run;
    // A tool that does not start, crashes or runs past 60 seconds gives the untouched Run, with
    // empty texts and code -1.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// The checks return from this function when they fail, so it has to return void; the failure is
// recorded although the caller carries on.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray mailOf(const QList<ResultsRow>& rows) {
    MailFixture::Mail mail;
    mail.attachments = {MailFixture::recordAttachment(rows)};
    return MailFixture::message(mail);
}

// One sheet with a single mistake: 11 right out of 12 views, which the report rounds from 91.67 to
// 92 percent.
QByteArray goodMail() {
    return mailOf(
        {MailFixture::row(QStringLiteral("Ana"), QStringLiteral("B"), 1, {Mistake::Empty})});
}

// A file that cannot be opened reads as an empty string, so a caller that cares whether it exists
// must ask separately.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestNotasTool::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments"); // "IN" is the folder of inputs, "OUT" the output
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("says");
    // One good mail is enough for code 0; the junk file beside it only brings a warning.
    QTest::newRow("something read") << QStringList{"-o", "OUT", "IN/bien.eml", "IN/basura"} << 0
                                    << true << "aviso: IN/basura: no es un correo";
    QTest::newRow("folder walked")
        << QStringList{"--salida", "OUT", "IN"} << 0 << true << "aviso: IN/basura: no es un correo";
    // Code 1 is for a well-formed command that comes to nothing, code 2 for a command line that
    // cannot be used, which prints the usage text.
    QTest::newRow("nothing usable") << QStringList{"-o", "OUT", "IN/basura"} << 1 << false
                                    << "no se ha encontrado ningún resultado";
    QTest::newRow("no input") << QStringList{"-o", "OUT"} << 2 << false << "uso: revadiz-notas";
    QTest::newRow("unknown option")
        << QStringList{"--todo", "IN"} << 2 << false << "uso: revadiz-notas";
    // The folder is asked for beneath bien.eml, a regular file, so creating it must fail.
    QTest::newRow("output folder cannot be made")
        << QStringList{"-o", "IN/bien.eml/notas", "IN/bien.eml"} << 1 << false
        << "No se puede crear la carpeta \"IN/bien.eml/notas\".";
    QTest::newRow("class list missing") << QStringList{"-o", "OUT", "--lista", "IN/clase.csv", "IN"}
                                        << 1 << false << "IN/clase.csv: no existe";
    QTest::newRow("platform not an address")
        << QStringList{"-o", "OUT", "--plataforma", "no es", "IN"} << 2 << false
        << "uso: revadiz-notas";
}

void TestNotasTool::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, writes);
    QFETCH(QString, says);
    QTemporaryDir in;
    QTemporaryDir out;
    write(in.filePath("bien.eml"), goodMail());
    write(in.filePath("basura"), QByteArray(300, '\x01'));
    // Takes its text by value because replace changes it in place. The match is case-sensitive and
    // hits anywhere, so a row may write IN or OUT in capitals only where it means a folder.
    const auto place = [&](QString text) {
        return text.replace("IN", in.path()).replace("OUT", out.path());
    };
    for (QString& argument : arguments)
        argument = place(argument);
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(place(says)), qPrintable(run.err));
    // Checked both ways: a run that fails must leave neither file behind.
    for (const char* name : {"notas.csv", "notas.html"})
        QCOMPARE(QFile::exists(out.filePath(name)), writes);
    if (writes) {
        QFile csv(out.filePath("notas.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Compared as raw bytes, so the byte order mark, the CRLF line ends and the rounding of
        // 11/12 to 92 are all fixed here.
        QCOMPARE(csv.readAll(),
                 QByteArray("\xEF\xBB\xBFGrupo,Alumno,Hojas,Aciertos,Vistas,Porcentaje,Fallo "
                            "más frecuente\r\nB,Ana,1,11,12,92,Cuadro vacío\r\n"));
        QVERIFY(run.out.contains(out.filePath("notas.html")));
    }
}

// The second run finds the first run's output among its inputs. Empty error output shows that it
// does not warn about those files as it does about junk.
void TestNotasTool::runTwiceOnItsOwnFolder() {
    QTemporaryDir dir;
    write(dir.filePath("bien.eml"), goodMail());
    for (int time = 0; time < 2; ++time) {
        const Run run = runTool({"-o", dir.path(), dir.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
    }
}

void TestNotasTool::outputFolderIsMade() {
    QTemporaryDir dir;
    write(dir.filePath("bien.eml"), goodMail());
    // Two levels, neither of which exists yet, so the parent has to be made as well.
    const QString out = dir.filePath("notas/marzo");
    const Run run = runTool({"-o", out, dir.filePath("bien.eml")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(out + "/notas.csv"));
    QVERIFY2(run.out.contains("1 alumno en 1 grupo; 1 hoja corregida"), qPrintable(run.out));
}

void TestNotasTool::classListGivesGradebookFiles_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("moodle");
    QTest::addColumn<QString>("actor"); // empty: no xapi.json
    // The literals are broken after some escapes because a hex escape swallows every hex digit
    // after it: \xED followed by an a would be read as one number.
    QTest::newRow("e-mail addresses, semicolons, Windows-1252")
        << QByteArray("Correo electr\xF3nico;Grupo;Apellidos;Nombre\r\n"
                      "ana@example.org;2\xBA B;P\xE9rez Garc\xED"
                      "a;Ana\r\n"
                      "luis@example.org;2\xBA A;N\xFA\xF1"
                      "ez;Luis\r\n")
        << QStringList{}
        << "\xEF\xBB\xBF"
           "Dirección de correo,Alumno,Grupo,Revadiz Ivuvode\r\n"
           "ana@example.org,Ana Pérez García,2º B,83\r\n"
        << "\"mbox\": \"mailto:ana@example.org\"";
    // An ID that starts with an equals sign gets an apostrophe in the CSV, so a spreadsheet does
    // not take it for a formula, but stays bare in the JSON. The name keeps the list's
    // surname-first form.
    QTest::newRow("ID numbers, commas, UTF-8, and the platform")
        << QByteArray("\xEF\xBB\xBF"
                      "Alumno,Número de ID,Grupo\r\n"
                      "\"Pérez García, Ana\",=1234,2ºB\r\nLuis Núñez,5678,2º A\r\n")
        << QStringList{"--plataforma", "https://aula.example.org"}
        << "\xEF\xBB\xBF"
           "Número de ID,Alumno,Grupo,Revadiz Ivuvode\r\n"
           "'=1234,\"Pérez García, Ana\",2ºB,83\r\n"
        << "\"homePage\": \"https://aula.example.org\",\n                \"name\": \"=1234\"";
    // ID numbers without a platform address give no xapi.json, and with no group column in the
    // list the group field stays empty.
    QTest::newRow("ID numbers without the platform")
        << QByteArray("Alumno;NIA\r\nAna P\xE9rez Garc\xED"
                      "a;1234\r\n")
        << QStringList{}
        << "\xEF\xBB\xBF"
           "Número de ID,Alumno,Grupo,Revadiz Ivuvode\r\n1234,Ana Pérez García,,83\r\n"
        << QString();
}

// Ana's three sheets carry 3, 1 and 2 mistakes, 6 out of 36 views, so each row expects 30/36,
// rounded to 83. Her spellings must all lead to the one entry on the list.
void TestNotasTool::classListGivesGradebookFiles() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, arguments);
    QFETCH(QString, moodle);
    QFETCH(QString, actor);
    QTemporaryDir in;
    QTemporaryDir out;
    // Typed by the pupils as they liked: accents left out, capitals, blanks, words in any order.
    write(in.filePath("ana.eml"),
          mailOf({MailFixture::row("ana   perez  GARCIA", "2º B", 1,
                                   {Mistake::Empty, Mistake::Empty, Mistake::Empty}),
                  MailFixture::row("ana   perez  GARCIA", "2º B", 2, {Mistake::OtherView}),
                  MailFixture::row("Garcia, Ana Perez", "2B", 3, {Mistake::Empty, Mistake::Empty}),
                  MailFixture::row("Eva", "2º B", 4, {})}));
    write(in.filePath("clase.csv"), list);
    const Run run = runTool(QStringList{"-o", out.path(), "--lista", in.filePath("clase.csv")} +
                            arguments + QStringList{in.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readText(out.filePath("moodle.csv")), moodle);
    QVERIFY2(run.err.contains("aviso: «Eva» (2º B) no está en la lista de la clase"),
             qPrintable(run.err));
    // Luis is in none of the expected gradebooks, so this passes when the errors leave him out; if
    // they name him, they must also say that somebody has no results.
    QVERIFY2(run.err.contains("Luis") == moodle.contains("Luis") ||
                 run.err.contains("no tiene ningún resultado"),
             qPrintable(run.err));
    const QString xapi = readText(out.filePath("xapi.json"));
    QCOMPARE(QFile::exists(out.filePath("xapi.json")), !actor.isEmpty());
    // The checks below need xapi.json, so the row without it ends once the reason has been found
    // in the errors.
    if (actor.isEmpty()) {
        QVERIFY(run.err.contains("no se escribe xapi.json"));
        return;
    }
    // One statement for each of Ana's three sheets; none for Eva, who is not on the list.
    QCOMPARE(xapi.count("\"actor\""), 3);
    QCOMPARE(xapi.count(actor), 3);
    QVERIFY(xapi.contains("\"id\": \"http://adlnet.gov/expapi/verbs/answered\""));
    // Ana's first sheet: 3 mistakes in 12 views leave 9, and 9/12 is 0.75.
    QVERIFY(xapi.contains("\"raw\": 9"));
    QVERIFY(xapi.contains("\"scaled\": 0.75"));
}

QTEST_GUILESS_MAIN(TestNotasTool)
#include "tst_notastool.moc"
