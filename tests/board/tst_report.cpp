/*
 * Checks the pupil's results from the data dialog to the saved report and the mail program.
 * Pressing Op1 adds a block of five lines to result.txt in the home folder, shows the
 * instructions, runs xdg-email and then tells how it went. Each test gets its own HOME and a
 * recording xdg-email found through PATH, so no mail program is started and the arguments can be
 * read back. Both variables are set up before the form is used and put back afterwards. The file
 * is compared byte by byte, because names are converted to Windows-1252.
 */
#include "board/PruZovoZad.h"
#include "dialogs/DatosAlumno.h"
#include "model/SheetFiles.h"

#include "BoardFixture.h"
#include "FakePrograms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compared in full with the box on screen, so the leading blanks and line breaks count too.
const QString kInstructions =
    QStringLiteral(" Escribe la dirección de correo electrónico y pulsa\n"
                   "      CONTROL + INTRO para enviar el mensaje\n"
                   "Para separar varias direcciones de correo usa el carácter < ; >\n"
                   "       y la tecla <ESC> para anular el envío ");

// Opened without text mode, so CR LF pairs reach the checks unchanged. A missing file gives the
// same empty result as an empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sendWritesTheReportAndFramesTheComposeWindow();
    void twoPressesGiveTenLinesInWindows1252();
    void failedSendIsTold_data();
    void failedSendIsTold();
    void withoutPupilDataLinesEndWithTheirBlank();
    void pupilNamesReachTheFileAsOneLine_data();
    void pupilNamesReachTheFileAsOneLine();
    void unwritableHomeShowsTheErrorAndSendsNothing();
    void datosDialogIsModelessAndSingle();
    void datosDialogStoresOnlyFilledBoxes_data();
    void datosDialogStoresOnlyFilledBoxes();
    void closeBoxStoresNothingButKeepsTheText();

private:
    // Presses "Enviar" and answers the instructions and the closing box.
    void send(BoardFixture& board);
    // Fills in the data dialog as a pupil would and presses its accepting button; an empty string
    // leaves that box empty.
    void typeData(const QString& name, const QString& course);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakePrograms> programs_;
    std::unique_ptr<BoardFixture> board_;
    // Owned by the form, its parent, so it is gone once board_ is reset and has to be set anew by
    // init().
    TDatosBox* datos_ = nullptr;
    QByteArray savedHome_;
};

// HOME and the recording xdg-email come first, so the form is built with both in place. The
// earlier programs_ is released before the next one is made: its destructor restores PATH and
// would otherwise undo what the new one has just set.
void TestReport::init() {
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    programs_.reset();
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(0);
    board_ = std::make_unique<BoardFixture>();
    datos_ = new TDatosBox(board_->form().model(), &board_->form());
    board_->form().setDatosBox(datos_);
}

// Undoes init() backwards: the form goes first, while PATH and HOME still point to the test's own
// places, then the programs, then HOME.
void TestReport::cleanup() {
    board_.reset();
    programs_.reset();
    qputenv("HOME", savedHome_);
}

// Needs a home that can be written and exactly two boxes. Where an error box takes their place,
// one expectation would remain queued, so such a test has to click Op1 itself.
void TestReport::send(BoardFixture& board) {
    board.driver().expectAndClose();
    board.driver().expectAndClose();
    QTest::mouseClick(board.form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
}

// The dialog is modeless, so the first click returns at once and the boxes can be filled directly,
// without the driver. The same dialog serves each call.
void TestReport::typeData(const QString& name, const QString& course) {
    QTest::mouseClick(board_->form().findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
    datos_->findChild<QLineEdit*>("Alumno")->setText(name);
    datos_->findChild<QLineEdit*>("curso")->setText(course);
    QTest::mouseClick(datos_->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
}

void TestReport::sendWritesTheReportAndFramesTheComposeWindow() {
    BoardFixture& board = *board_;
    board.form().model().Aciertos = 10;
    board.form().model().TotalVistas = 12;
    // Starts at -1, which no count can give, so the check for 0 also proves that the instructions
    // were shown.
    int runsWhenInstructionsShown = -1;
    board.driver().expect([&](QWidget* modal) {
        runsWhenInstructionsShown = int(programs_->recordedRuns().size());
        ModalDriver::close(modal);
    });
    board.driver().expectAndClose();
    QTest::mouseClick(board.form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    // The two boxes of this press are entries 1 and 2. Their titles differ by one accent, and both
    // spellings are expected.
    QCOMPARE(board.driver().titles.mid(1),
             QStringList({QStringLiteral("Envio de correo"), QStringLiteral("Envío de correo")}));
    // Whatever xdg-email starts, it cannot be known to hold the files.
    QCOMPARE(board.driver().texts.value(1), kInstructions);
    QVERIFY(board.driver().texts.value(2).startsWith(
        QStringLiteral("Puede que el programa de correo no lleve adjuntos los resultados.")));
    QCOMPARE(kInstructions.size(), 206);
    // The mail program must not start until the pupil has read and closed the instructions.
    QCOMPARE(runsWhenInstructionsShown, 0);
    const QList<QStringList> runs = programs_->recordedRuns();
    QCOMPARE(runs.size(), 1);
    const QStringList& args = runs[0];
    const QString path = home_->filePath("result.txt");
    // The value follows its option in the list. If the option were absent, indexOf() would give -1
    // and the first argument would be compared instead, which is not the path.
    QCOMPARE(args.value(args.indexOf("--attach") + 1), path);
    QCOMPARE(args.value(args.indexOf("--body") + 1), " " + home_->path() + "/");
    // The blank between the colon and the slash is where the pupil's data would stand; none was
    // typed. Date and time are matched by shape, as the clock cannot be foreseen.
    QVERIFY(
        QRegularExpression(
            QStringLiteral(
                "^Resultados del test de Revadiz Ivuvode: / \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
            .match(args.value(args.indexOf("--subject") + 1))
            .hasMatch());
    QCOMPARE(args.last(), QStringLiteral("mailto:profesor@example.org"));
    // 10 of 12 is 83.3, printed as 83 %.
    QVERIFY(readAll(path).endsWith("Aciertos: 10 de 12 (83 %)\r\n"));
}

// The second press adds its block below the first and leaves the first unchanged, so the file
// holds the same five lines twice.
void TestReport::twoPressesGiveTenLinesInWindows1252() {
    typeData(QStringLiteral("Iñaki Muñoz"), QStringLiteral("2º B"));
    board_->form().model().Aciertos = 3;
    board_->form().model().TotalVistas = 24;
    send(*board_);
    send(*board_);
    // The literals are split after the hex escapes, because an escape takes in each hex digit that
    // follows: "\xe1" and "ctica" written together would read the c as part of the number. The
    // percentage is 3 of 24, which is 12.5, and the half is not rounded up.
    const QByteArray block = "Pr\xe1"
                             "ctica de Revadiz Ivuvode \r\n"
                             "Alumno: I\xf1"
                             "aki Mu\xf1"
                             "oz\r\n"
                             "Grupo : 2\xba"
                             " B\r\n" +
                             QByteArray(46, '_') +
                             "\r\n"
                             "Aciertos: 3 de 24 (12 %)\r\n";
    QCOMPARE(readAll(home_->filePath("result.txt")), block + block);
    QCOMPARE(programs_->recordedRuns().size(), 2);
}

// The column holds the start of the message, not the whole. Codes 1 and 4 share one text, 3 has
// its own for a missing mail client, and even 0 brings a caution instead of plain success.
void TestReport::failedSendIsTold_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::newRow("no mail client") << 3 << "No se ha encontrado ningún programa de correo.";
    QTest::newRow("xdg-email failed") << 1 << "El programa de correo no ha podido preparar";
    QTest::newRow("xdg-email action failed") << 4 << "El programa de correo no ha podido preparar";
    QTest::newRow("sent, through xdg-email") << 0 << "Puede que el programa de correo no lleve";
}

void TestReport::failedSendIsTold() {
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    programs_.reset(); // the old stand-ins put PATH back as they go
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(exitCode);
    BoardFixture& board = *board_;
    // Entries recorded before this press are left out, so exactly the instructions and the outcome
    // remain.
    const int before = int(board.driver().texts.size());
    board.driver().expectAndClose();
    board.driver().expectAndClose();
    QTest::mouseClick(board.form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    // Told what went wrong, and not "finalizado" after it.
    const QStringList texts = board.driver().texts.mid(before);
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[1].startsWith(told), qPrintable(texts[1]));
    QVERIFY(!texts.contains(QStringLiteral("Mensaje de correo finalizado")));
}

// Split at LF, each line keeps its CR, so the blank before it is checked too. The letter ë exists
// in Windows-1252 and becomes one byte, while Ł does not and is written as L. With no views yet, 0
// of 0 must give 0 % and not a division by zero.
void TestReport::withoutPupilDataLinesEndWithTheirBlank() {
    typeData(QStringLiteral("Zoë Ł"), QString());
    send(*board_);
    const QList<QByteArray> lines = readAll(home_->filePath("result.txt")).split('\n');
    QCOMPARE(lines.value(1), QByteArray("Alumno: Zo\xeb L\r"));
    QCOMPARE(lines.value(2), QByteArray("Grupo : \r"));
    QCOMPARE(lines.value(4), QByteArray("Aciertos: 0 de 0 (0 %)\r"));
}

void TestReport::pupilNamesReachTheFileAsOneLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    // Each line break typed becomes one blank. Left in, it would split the name over several lines
    // and shift those the report has below it.
    QTest::newRow("pasted lines") << QStringLiteral("Ana\nGarcía\nLópez")
                                  << QByteArray("Alumno: Ana Garc\xed"
                                                "a L\xf3"
                                                "pez\r");
    QTest::newRow("no-break space") << QStringLiteral("Ana\u00a0Mar\u00eda")
                                    << QByteArray("Alumno: Ana\xa0"
                                                  "Mar\xed"
                                                  "a\r");
    // The letter e and the combining accent are joined into é before the conversion, giving the
    // single byte e9.
    QTest::newRow("decomposed accent")
        << QStringLiteral("Jose\u0301") << QByteArray("Alumno: Jos\xe9\r");
    // Transliterated as the C.UTF-8 locale of the tests knows how; "?" where it cannot.
    QTest::newRow("Polish") << QStringLiteral("Łucja") << QByteArray("Alumno: Lucja\r");
    // One question mark stands for each letter: five for the Greek name, two for the Chinese one
    // in the next row.
    QTest::newRow("Greek") << QStringLiteral("Σοφία") << QByteArray("Alumno: ?????\r");
    QTest::newRow("Chinese") << QStringLiteral("李明") << QByteArray("Alumno: ??\r");
}

void TestReport::pupilNamesReachTheFileAsOneLine() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    typeData(typed, QStringLiteral("1º"));
    send(*board_);
    const QList<QByteArray> lines = readAll(home_->filePath("result.txt")).split('\n');
    QCOMPARE(lines.size(), 6); // five lines, each ending with CR LF
    QCOMPARE(lines.value(1), line);
}

// The home folder is looked up at each press: HOME changes here after the form was built, and both
// presses follow the value of the moment.
void TestReport::unwritableHomeShowsTheErrorAndSendsNothing() {
    // A home below a plain file cannot hold a folder, even for root.
    const QString blocker = home_->filePath("plain-file");
    // Creates the file empty; the temporary QFile closes it at the end of the statement.
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("HOME", (blocker + "/home").toLocal8Bit());
    // One answer is enough: when saving fails, neither the instructions nor the closing box
    // follows, and xdg-email is not run.
    board_->driver().expectAndClose();
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    QCOMPARE(board_->driver().titles.constLast(), QStringLiteral("Revadiz Ivuvode"));
    QVERIFY(board_->driver().texts.constLast().startsWith(
        QStringLiteral("No se puede guardar el archivo \"%1/home/result.txt\": la carpeta no "
                       "existe.")
            .arg(blocker)));
    QVERIFY(programs_->recordedRuns().isEmpty());
    // The block stays in the buffer: once the home can be written, both blocks are saved.
    qputenv("HOME", home_->path().toLocal8Bit());
    send(*board_);
    // Two blocks of five lines make ten line ends.
    QCOMPARE(readAll(home_->filePath("result.txt")).count("\r\n"), 10);
}

// A second press of the button must show the dialog already there: a second TDatosBox under the
// form would hold texts of its own. Clicking Correct while it is open works only because it does
// not block the board.
void TestReport::datosDialogIsModelessAndSingle() {
    auto* button = board_->form().findChild<QPushButton*>("BitBtn3");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(datos_->isVisible());
    QVERIFY(!datos_->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(datos_->windowTitle(), QStringLiteral("Datos del alumno"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(board_->form().findChildren<TDatosBox*>().size(), 1);
    // The board still answers while the dialog is open.
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Correct"), Qt::LeftButton);
    QVERIFY(board_->form().model().Corregido);
}

// An empty box keeps the value stored before, so clearing both boxes does not erase the pupil's
// data. Blanks are not trimmed first: a box with three of them counts as filled.
void TestReport::datosDialogStoresOnlyFilledBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedCourse");
    QTest::newRow("name only") << "Ana Ruiz"
                               << ""
                               << "Ana Ruiz"
                               << "antes";
    QTest::newRow("both cleared") << ""
                                  << ""
                                  << "previo"
                                  << "antes";
    QTest::newRow("three blanks are stored") << "   "
                                             << "3ºA"
                                             << "   "
                                             << "3ºA";
}

void TestReport::datosDialogStoresOnlyFilledBoxes() {
    QFETCH(QString, name);
    QFETCH(QString, course);
    QFETCH(QString, storedName);
    QFETCH(QString, storedCourse);
    // Known earlier values, so a box that was skipped can be told from one stored as empty.
    board_->form().model().NombreAlumno = QStringLiteral("previo");
    board_->form().model().CursoGrupo = QStringLiteral("antes");
    typeData(name, course);
    QCOMPARE(board_->form().model().NombreAlumno, storedName);
    QCOMPARE(board_->form().model().CursoGrupo, storedCourse);
    QVERIFY(!datos_->isVisible());
}

// Closing hides the dialog without deleting it, which is why datos_ can still be used and the
// typed name is there when it opens again. The model gets the name once the accepting button is
// pressed.
void TestReport::closeBoxStoresNothingButKeepsTheText() {
    auto* button = board_->form().findChild<QPushButton*>("BitBtn3");
    QTest::mouseClick(button, Qt::LeftButton);
    datos_->findChild<QLineEdit*>("Alumno")->setText(QStringLiteral("Luis"));
    datos_->close();
    QVERIFY(!datos_->isVisible());
    QCOMPARE(board_->form().model().NombreAlumno, QString());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(datos_->findChild<QLineEdit*>("Alumno")->text(), QStringLiteral("Luis"));
    QTest::mouseClick(datos_->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(board_->form().model().NombreAlumno, QStringLiteral("Luis"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
