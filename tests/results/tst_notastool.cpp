/*
 * Starts the built command-line tool as a separate process on small temporary folders and checks
 * what a caller can observe: exit code, both output streams and the files left behind. Data rows
 * hold arguments with placeholders for the folders, which are filled in once those folders exist.
 * The codes expected are 0 when results were written, 1 when nothing was usable or the output
 * could not be saved, and 2 for wrong usage.
 */
#include "MailFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// revadiz-notas as the teacher runs it: what it writes, where, and its exit codes.
class TestNotasTool : public QObject {
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void runTwiceOnItsOwnFolder();
};

namespace {

// The exit code stays -1 when the tool does not start, crashes or runs over its time; no test
// expects that value, so such a run fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(REVADIZ_NOTAS_TOOL), arguments);
    Run run;
    // Waits up to a minute. The exit status is checked as well because the exit code means nothing
    // after a crash.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// One empty square among 12 views: 11 right, which is 91.7 and shows as 92 per cent.
QByteArray goodMail() {
    MailFixture::Mail mail;
    mail.attachments = {MailFixture::recordAttachment(
        {MailFixture::row(QStringLiteral("Ana"), QStringLiteral("B"), 1, {Mistake::Empty})})};
    return MailFixture::message(mail);
}

} // namespace

void TestNotasTool::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments"); // "IN" is the folder of inputs, "OUT" the output
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("says");
    // An unreadable input only brings a warning as long as another one gives results.
    QTest::newRow("something read") << QStringList{"-o", "OUT", "IN/bien.eml", "IN/basura"} << 0
                                    << true << "aviso: IN/basura: no es un correo";
    QTest::newRow("folder walked")
        << QStringList{"--salida", "OUT", "IN"} << 0 << true << "aviso: IN/basura: no es un correo";
    QTest::newRow("nothing usable") << QStringList{"-o", "OUT", "IN/basura"} << 1 << false
                                    << "no se ha encontrado ningún resultado";
    QTest::newRow("no input") << QStringList{"-o", "OUT"} << 2 << false << "uso: revadiz-notas";
    QTest::newRow("unknown option")
        << QStringList{"--todo", "IN"} << 2 << false << "uso: revadiz-notas";
    // The arguments are well formed here, so the code is 1 and no usage text is expected.
    QTest::newRow("output folder missing")
        << QStringList{"-o", "OUT/no", "IN/bien.eml"} << 1 << false
        << "No se puede guardar el archivo \"OUT/no/notas.csv\": la carpeta no existe.";
}

void TestNotasTool::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, writes);
    QFETCH(QString, says);
    // Inputs and outputs have separate folders, so walking IN does not meet the tables being
    // written.
    QTemporaryDir in;
    QTemporaryDir out;
    write(in.filePath("bien.eml"), goodMail());
    write(in.filePath("basura"), QByteArray(300, '\x01'));
    // Takes its text by value and returns the filled-in copy, so it serves both the arguments and
    // the expected message, which quotes the same paths.
    const auto place = [&](QString text) {
        return text.replace("IN", in.path()).replace("OUT", out.path());
    };
    for (QString& argument : arguments)
        argument = place(argument);
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(place(says)), qPrintable(run.err));
    // Both tables exist or neither does; a failed run must not leave one of them behind.
    for (const char* name : {"notas.csv", "notas.html"})
        QCOMPARE(QFile::exists(out.filePath(name)), writes);
    if (writes) {
        QFile csv(out.filePath("notas.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Compared byte for byte, which fixes the column order, the CR LF line ends and the UTF-8
        // encoding.
        QCOMPARE(csv.readAll(), QByteArray("Grupo,Alumno,Hojas,Aciertos,Vistas,Porcentaje,Fallo "
                                           "más frecuente\r\nB,Ana,1,11,12,92,Cuadro vacío\r\n"));
        QVERIFY(run.out.contains(out.filePath("notas.html")));
    }
}

// The second round finds the tables of the first among its inputs. The error output must stay
// empty, so the tool has to recognise its own files without a warning.
void TestNotasTool::runTwiceOnItsOwnFolder() {
    QTemporaryDir dir;
    write(dir.filePath("bien.eml"), goodMail());
    for (int time = 0; time < 2; ++time) {
        const Run run = runTool({"-o", dir.path(), dir.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
    }
}

QTEST_GUILESS_MAIN(TestNotasTool)
#include "tst_notastool.moc"
