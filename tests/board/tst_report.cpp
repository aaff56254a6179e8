#include "board/PruZovoZad.h"
#include "dialogs/DatosAlumno.h"

#include "BoardFixture.h"
#include "FakePrograms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kInstructions =
    QStringLiteral(" Escribe la dirección de correo electrónico y pulsa\n"
                   "      CONTROL + INTRO para enviar el mensaje\n"
                   "Para separar varias direcciones de correo usa el carácter < ; >\n"
                   "       y la tecla <ESC> para anular el envío ");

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
    void scoreLine_data();
    void scoreLine();
    void sendWritesTheReportAndFramesTheComposeWindow();
    void twoPressesGiveTenLinesInWindows1252();
    void withoutPupilDataLinesEndWithTheirBlank();
    void unwritableHomeShowsTheErrorAndSendsNothing();
    void datosDialogIsModelessAndSingle();
    void datosDialogStoresOnlyFilledBoxes_data();
    void datosDialogStoresOnlyFilledBoxes();
    void closeBoxStoresNothingButKeepsTheText();

private:
    // Presses "Enviar" and answers the instructions and the closing box.
    void send(BoardFixture& board);
    void typeData(const QString& name, const QString& course);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakePrograms> programs_;
    std::unique_ptr<BoardFixture> board_;
    TDatosBox* datos_ = nullptr;
    QByteArray savedHome_;
};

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

void TestReport::cleanup() {
    board_.reset();
    programs_.reset();
    qputenv("HOME", savedHome_);
}

void TestReport::send(BoardFixture& board) {
    board.driver().expectAndClose();
    board.driver().expectAndClose();
    QTest::mouseClick(board.form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
}

void TestReport::typeData(const QString& name, const QString& course) {
    QTest::mouseClick(board_->form().findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
    datos_->findChild<QLineEdit*>("Alumno")->setText(name);
    datos_->findChild<QLineEdit*>("curso")->setText(course);
    QTest::mouseClick(datos_->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
}

void TestReport::scoreLine_data() {
    QTest::addColumn<int>("aciertos");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("line");
    QTest::newRow("10 of 12") << 10 << 12 << "Aciertos: 10 de 12 (83 %)";
    QTest::newRow("3 of 24") << 3 << 24 << "Aciertos: 3 de 24 (12 %)";
    QTest::newRow("9 of 24") << 9 << 24 << "Aciertos: 9 de 24 (38 %)";
    QTest::newRow("18 of 12, not held to 100") << 18 << 12 << "Aciertos: 18 de 12 (150 %)";
    QTest::newRow("nothing opened yet") << 0 << 0 << "Aciertos: 0 de 0 (0 %)";
}

void TestReport::scoreLine() {
    QFETCH(int, aciertos);
    QFETCH(int, total);
    QFETCH(QString, line);
    QCOMPARE(TForm1::scoreLine(aciertos, total), line);
}

void TestReport::sendWritesTheReportAndFramesTheComposeWindow() {
    BoardFixture& board = *board_;
    board.form().model().Aciertos = 10;
    board.form().model().TotalVistas = 12;
    int runsWhenInstructionsShown = -1;
    board.driver().expect([&](QWidget* modal) {
        runsWhenInstructionsShown = int(programs_->recordedRuns().size());
        ModalDriver::close(modal);
    });
    board.driver().expectAndClose();
    QTest::mouseClick(board.form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    QCOMPARE(board.driver().titles.mid(1),
             QStringList({QStringLiteral("Envio de correo"), QStringLiteral("Envío de correo")}));
    QCOMPARE(board.driver().texts.mid(1),
             QStringList({kInstructions, QStringLiteral("Mensaje de correo finalizado")}));
    QCOMPARE(kInstructions.size(), 206);
    QCOMPARE(runsWhenInstructionsShown, 0);
    const QList<QStringList> runs = programs_->recordedRuns();
    QCOMPARE(runs.size(), 1);
    const QStringList& args = runs[0];
    const QString path = home_->filePath("result.txt");
    QCOMPARE(args.value(args.indexOf("--attach") + 1), path);
    QCOMPARE(args.value(args.indexOf("--body") + 1), " " + home_->path() + "/");
    QVERIFY(
        QRegularExpression(
            QStringLiteral(
                "^Resultados del test de Revadiz Ivuvode: / \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
            .match(args.value(args.indexOf("--subject") + 1))
            .hasMatch());
    QCOMPARE(args.last(), QStringLiteral("mailto:profesor@example.org"));
    QVERIFY(readAll(path).endsWith("Aciertos: 10 de 12 (83 %)\r\n"));
}

void TestReport::twoPressesGiveTenLinesInWindows1252() {
    typeData(QStringLiteral("Iñaki Muñoz"), QStringLiteral("2º B"));
    board_->form().model().Aciertos = 3;
    board_->form().model().TotalVistas = 24;
    send(*board_);
    send(*board_);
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

void TestReport::withoutPupilDataLinesEndWithTheirBlank() {
    typeData(QStringLiteral("Zoë Ł"), QString());
    send(*board_);
    const QList<QByteArray> lines = readAll(home_->filePath("result.txt")).split('\n');
    QCOMPARE(lines.value(1), QByteArray("Alumno: Zo\xeb ?\r"));
    QCOMPARE(lines.value(2), QByteArray("Grupo : \r"));
    QCOMPARE(lines.value(4), QByteArray("Aciertos: 0 de 0 (0 %)\r"));
}

void TestReport::unwritableHomeShowsTheErrorAndSendsNothing() {
    // A home below a plain file cannot hold a folder, even for root.
    const QString blocker = home_->filePath("plain-file");
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("HOME", (blocker + "/home").toLocal8Bit());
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
    QCOMPARE(readAll(home_->filePath("result.txt")).count("\r\n"), 10);
}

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
    board_->form().model().NombreAlumno = QStringLiteral("previo");
    board_->form().model().CursoGrupo = QStringLiteral("antes");
    typeData(name, course);
    QCOMPARE(board_->form().model().NombreAlumno, storedName);
    QCOMPARE(board_->form().model().CursoGrupo, storedCourse);
    QVERIFY(!datos_->isVisible());
}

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
