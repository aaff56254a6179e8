/*
 * Drives the board's real buttons through correcting and sending, then checks what the mail
 * program was handed and what was written to disk. Each test gets a fresh temporary home and fake
 * mail programs that record their command lines. Correcting writes rows to the record file and
 * sending hands over the report and a copy of the rows; the tests read these back through rowsOf
 * and handedOver. Answers to message boxes must be queued before the click that raises them.
 */
#include "board/PruZovoZad.h"
#include "dialogs/DatosAlumno.h"
#include "model/BoardModel.h"
#include "model/ResultsRecord.h"
#include "model/SheetFiles.h"
#include "platform/MailBundle.h"

#include "BoardFixture.h"
#include "FakePrograms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kFinished = QStringLiteral("Mensaje de correo finalizado");
const QString kMaybe = QStringLiteral("Puede que el programa de correo no lleve adjuntos");

// A file that cannot be opened reads as empty, so a missing record gives rowsOf a single empty
// line instead of an error.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders too, as the account files lie several levels below the home. A failed
// check marks the test as failed but returns from this helper only; the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The rows of a record file, the header left out.
QList<ResultsRow> rowsOf(const QString& path) {
    QList<ResultsRow> rows;
    // Splitting at \n leaves the \r of a \r\n ending on the line, and trimmed() takes it off.
    // Lines that do not parse as a row are passed over.
    for (const QByteArray& line : readAll(path).split('\n')) {
        if (const auto row = ResultsRecord::parse(QString::fromUtf8(line.trimmed())))
            rows << *row;
    }
    return rows;
}

// Collects the argument after each occurrence of the option: "--attach a --attach b" gives a and
// b. An option with nothing behind it gives an empty string.
QStringList valuesAfter(const QStringList& args, const QString& option) {
    QStringList values;
    for (qsizetype at = args.indexOf(option); at >= 0; at = args.indexOf(option, at + 1))
        values << args.value(at + 1);
    return values;
}

QStringList localFiles(const QStringList& urls) {
    QStringList files;
    for (const QString& url : urls)
        files << QUrl(url).toLocalFile();
    return files;
}

// The files each program's command line hands to its compose window.
QStringList handedOver(const FakePrograms& programs, const QString& program) {
    // Looks at the first recorded run. If the program was never started, value(0) gives an empty
    // list, so the caller's comparison fails rather than reading past the end.
    const QStringList args = programs.recordedRuns(program).value(0);
    if (program == QStringLiteral("claws-mail"))
        return programs.attachedBy(program);
    if (program == QStringLiteral("thunderbird")) {
        const QString field = args.value(1).section(QStringLiteral("attachment='"), 1);
        return localFiles(field.left(field.size() - 1).split(QLatin1Char(',')));
    }
    if (program == QStringLiteral("evolution")) {
        // The first argument is a URL whose query repeats "attach" for each file. The values are
        // decoded fully before they are read as file URLs in their own right.
        const QUrlQuery query(QUrl(args.value(0)).query());
        return localFiles(query.allQueryItemValues(QStringLiteral("attach"), QUrl::FullyDecoded));
    }
    if (program == QStringLiteral("kmail"))
        return localFiles(valuesAfter(args, QStringLiteral("--attach")));
    // Here the option is followed by plain paths, not URLs as with kmail, so nothing is converted.
    return valuesAfter(args, QStringLiteral("--attach"));
}

} // namespace

// What a pupil's mail carries to the teacher: this run's rows under the name the pupil sends
// under, both files through every common mail program, and "finalizado" only when they went.
class TestResultsMail : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyProgramGetsBothFiles_data();
    void everyProgramGetsBothFiles();
    void rowsTakeTheNameGivenBeforeSending();
    void mailCarriesThisRunOnly();
    void recordAddsUpToTheScore();

private:
    void correct();
    void send();
    void typeName(const QString& name);
    // The folder depends on the run id held by the board's record, so this can be asked only while
    // board_ exists.
    QString mailFolder() { return SheetFiles::outgoingFolder(board_->form().runRecord().run()); }

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakePrograms> programs_;
    std::unique_ptr<BoardFixture> board_;
    // Set anew by each init() and not deleted by this class.
    TDatosBox* datos_ = nullptr;
    QByteArray savedHome_;
};

void TestResultsMail::init() {
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    // Set before the board is built, so that account settings, result.txt and the record are
    // looked for in the temporary home and not in the developer's own.
    qputenv("HOME", home_->path().toLocal8Bit());
    // Destroys an earlier object before the next is built; assigning directly would build the new
    // one first and have both alive for a moment.
    programs_.reset();
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(0);
    board_ = std::make_unique<BoardFixture>();
    board_->freezeTiles();
    datos_ = new TDatosBox(board_->form().model(), &board_->form());
    board_->form().setDatosBox(datos_);
    // Announces a deal, so that the first correct() of a test has one to record.
    board_->form().model().sheetDealt();
}

void TestResultsMail::cleanup() {
    // The board goes first, while the fake programs still exist and HOME still names the temporary
    // folder.
    board_.reset();
    programs_.reset();
    qputenv("HOME", savedHome_);
}

void TestResultsMail::correct() {
    // Buttons are found by object name, here and below, so renaming one in the form breaks these
    // tests.
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Correct"), Qt::LeftButton);
    // The row is written once the corrected board is on screen.
    QCoreApplication::processEvents();
}

void TestResultsMail::send() {
    // Sending shows two boxes, one after the other. Both answers are queued beforehand because the
    // click returns only when the boxes are closed.
    board_->driver().expectAndClose();
    board_->driver().expectAndClose();
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
}

// Fills in the pupil's box after the click that brings it up has returned, so no answer is queued
// for it. The group is the same for every name, which lets a test expect one group in all rows.
void TestResultsMail::typeName(const QString& name) {
    QTest::mouseClick(board_->form().findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
    datos_->findChild<QLineEdit*>("Alumno")->setText(name);
    datos_->findChild<QLineEdit*>("curso")->setText(QStringLiteral("2º B"));
    QTest::mouseClick(datos_->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
}

// A row with a settings file holds an address and expects the confirmed message; a row with an
// empty path writes no file and expects the cautious one.
void TestResultsMail::everyProgramGetsBothFiles_data() {
    QTest::addColumn<QString>("handler"); // xdg-mime's answer
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("account"); // the settings file that holds one, below the home
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("confirmed");
    const QString claws = QStringLiteral(".claws-mail/accountrc");
    const QByteArray clawsAccount = "[Account: 1]\naddress=ana@ies.es\n";
    const QString thunderbird = QStringLiteral(".thunderbird/ab.default-esr/prefs.js");
    const QByteArray identity = "user_pref(\"mail.identity.id1.useremail\", \"ana@ies.es\");\n";
    QTest::newRow("Claws Mail") << "claws-mail.desktop"
                                << "claws-mail" << claws << clawsAccount << true;
    // Without an account only the message changes: the test still expects both files on the
    // command line.
    QTest::newRow("Claws Mail before its first-start assistant")
        << "claws-mail.desktop"
        << "claws-mail" << QString() << QByteArray() << false;
    QTest::newRow("Thunderbird") << "thunderbird.desktop"
                                 << "thunderbird" << thunderbird << identity << true;
    QTest::newRow("Thunderbird without an account")
        << "thunderbird.desktop"
        << "thunderbird" << QString() << QByteArray() << false;
    QTest::newRow("Evolution") << "org.gnome.Evolution.desktop"
                               << "evolution"
                               << ".config/evolution/sources/a1.source"
                               << QByteArray("[Mail Identity]\nAddress=ana@ies.es\n") << true;
    QTest::newRow("KMail") << "org.kde.kmail2.desktop"
                           << "kmail"
                           << ".config/emailidentities"
                           << QByteArray("[Identity #0]\nEmail Address=ana@ies.es\n") << true;
    // Through xdg-email most programs take one attachment: the files go packed into one.
    QTest::newRow("another program") << "org.gnome.Geary.desktop"
                                     << "xdg-email" << QString() << QByteArray() << false;
}

void TestResultsMail::everyProgramGetsBothFiles() {
    QFETCH(QString, handler);
    QFETCH(QString, program);
    QFETCH(QString, account);
    QFETCH(QByteArray, settings);
    QFETCH(bool, confirmed);
    programs_->add(QStringLiteral("xdg-mime"), 0, handler);
    // Claws Mail has a fake of its own, whose attachments handedOver reads through attachedBy. The
    // fake xdg-email is already there from init().
    if (program == QStringLiteral("claws-mail"))
        programs_->addClawsMail(0);
    else if (program != QStringLiteral("xdg-email"))
        programs_->addRecorder(program, 0);
    if (!account.isEmpty())
        writeFile(home_->filePath(account), settings);
    correct();
    // Marks how many texts were seen so far, so that only the boxes raised by this send are
    // counted.
    const int before = int(board_->driver().texts.size());
    send();
    const QStringList told = board_->driver().texts.mid(before);
    QCOMPARE(told.size(), 2);
    const QString folder = mailFolder();
    const QString report = home_->filePath(QStringLiteral("result.txt"));
    const QString record = folder + QStringLiteral("/resultados.csv");
    if (confirmed) {
        // The second box tells the outcome; the text of the first is not checked.
        QCOMPARE(told[1], kFinished);
    } else {
        QVERIFY2(told[1].startsWith(kMaybe), qPrintable(told[1]));
        // The folder must be the very end of the message, with nothing after it.
        QVERIFY(told[1].endsWith(folder));
        // The pupil finds both files in the folder named.
        QCOMPARE(readAll(folder + QStringLiteral("/result.txt")), readAll(report));
    }
    const QStringList files = handedOver(*programs_, program);
    if (program != QStringLiteral("xdg-email")) {
        // The order counts as well: the report first, then the record.
        QCOMPARE(files, QStringList({report, record}));
        return;
    }
    const QString bundle = folder + QLatin1Char('/') + MailBundle::FileName;
    QCOMPARE(files, QStringList{bundle});
    const QByteArray packed = readAll(bundle);
    QVERIFY(packed.contains("filename=\"result.txt\""));
    QVERIFY(packed.contains("filename=\"resultados.csv\""));
    // 60 base64 characters stand for the first 45 bytes of the record. They fit within one encoded
    // line, which MIME limits to 76 characters, so a line break cannot split the match.
    QVERIFY(packed.contains(readAll(record).toBase64().left(60)));
}

void TestResultsMail::rowsTakeTheNameGivenBeforeSending() {
    correct();
    QCOMPARE(rowsOf(SheetFiles::recordFilePath()).value(0).pupil, QString());
    typeName(QStringLiteral("Ana"));
    // The name reaches the record as soon as it is given.
    QCOMPARE(rowsOf(SheetFiles::recordFilePath()).value(0).pupil, QStringLiteral("Ana"));
    // Starts a new deal on the same board: the model is told of it and the corrected mark is taken
    // off, so the next correct() adds a row. The three rounds of this test give three rows.
    board_->form().model().sheetDealt();
    board_->form().model().Corregido = false;
    correct();
    send();
    // Another pupil takes over the same window: rows already sent keep their name.
    typeName(QStringLiteral("Luis"));
    board_->form().model().sheetDealt();
    board_->form().model().Corregido = false;
    correct();
    send();
    const QList<ResultsRow> history = rowsOf(SheetFiles::recordFilePath());
    QCOMPARE(history.size(), 3);
    QStringList names;
    for (const ResultsRow& row : history) {
        names << row.pupil;
        QCOMPARE(row.group, QStringLiteral("2º B"));
        // The run belongs to the window, not to the pupil, so it stays the same when Luis takes
        // over.
        QCOMPARE(row.run, board_->form().runRecord().run());
    }
    QCOMPARE(names, QStringList({"Ana", "Ana", "Luis"}));
    // The home began empty, so all rows in the history are of this run and the mailed copy must
    // equal it, including the two rows already sent.
    QCOMPARE(rowsOf(mailFolder() + QStringLiteral("/resultados.csv")), history);
}

void TestResultsMail::mailCarriesThisRunOnly() {
    // An earlier pupil's rows on the same lab account.
    ResultsRow earlier;
    earlier.when = QDateTime(QDate(2026, 3, 9), QTime(9, 0));
    earlier.pupil = QStringLiteral("Eva");
    earlier.dealt = 12;
    // This id differs from the one of the board's own run, which is what must keep Eva's row out
    // of the mail.
    earlier.run = QStringLiteral("0d9a6f3e-5c1b-4a47-8e2f-7b6c5d4e3f21");
    // Written before the first correction, so the program has to add to an existing record instead
    // of starting one.
    writeFile(
        SheetFiles::recordFilePath(),
        (ResultsRecord::header() + "\r\n" + ResultsRecord::format(earlier) + "\r\n").toUtf8());
    typeName(QStringLiteral("Ana"));
    correct();
    send();
    const QList<ResultsRow> mailed = rowsOf(mailFolder() + QStringLiteral("/resultados.csv"));
    QCOMPARE(mailed.size(), 1);
    QCOMPARE(mailed[0].pupil, QStringLiteral("Ana"));
    const QList<ResultsRow> history = rowsOf(SheetFiles::recordFilePath());
    QCOMPARE(history.size(), 2);
    // The earlier row must come through unchanged and stay first: the history has two rows, the
    // mail just one.
    QCOMPARE(history[0], earlier);
    QCOMPARE(history[1], mailed[0]);
}

// Checks that rows hold differences, not totals. Three corrections of one deal give two rows, 0
// right of 12 and then 1 right of 0, which add up to the board's 1 of 12.
void TestResultsMail::recordAddsUpToTheScore() {
    // Clicks Open and closes the dialog without choosing, after which the same deal can be
    // corrected again. The tiles are then frozen as in init().
    const auto cancelOpening = [this] {
        board_->driver().expectAndClose();
        QTest::mouseClick(board_->form().findChild<QPushButton*>("Open"), Qt::LeftButton);
        board_->freezeTiles();
    };
    correct(); // nothing placed: 0 of 12
    cancelOpening();
    correct(); // the same deal again, nothing placed: adds nothing
    cancelOpening();
    // Puts view 1 on the square the model gives for it, so that exactly one view is right.
    const BoardPoint square = BoardModel::posPaneles(1);
    board_->place(1, QPoint(square.x, square.y));
    correct(); // the same deal again, one view right
    const QList<ResultsRow> rows = rowsOf(SheetFiles::recordFilePath());
    QCOMPARE(rows.size(), 2);
    int right = 0;
    int dealt = 0;
    for (const ResultsRow& row : rows) {
        right += row.right;
        dealt += row.dealt;
    }
    QCOMPARE(right, board_->form().model().Aciertos);
    QCOMPARE(dealt, board_->form().model().TotalVistas);
    QCOMPARE(rows[1].right, 1);
    // The 12 views were counted in the first row; counting them again would make the sum 24.
    QCOMPARE(rows[1].dealt, 0);
}

QTEST_MAIN(TestResultsMail)
#include "tst_resultsmail.moc"
