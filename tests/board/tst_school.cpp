/*
 * Runs the board under school settings kept in a temporary system-wide folder and checks the mail
 * command and the history file that result. The settings path is redirected once, before any board
 * exists; each data row then gets its own home, fake programs and board, and its settings file is
 * removed afterwards. The board is already built when a test writes the settings, so the tests
 * rely on their being read when a button is clicked.
 */
#include "board/PruZovoZad.h"
#include "model/SheetFiles.h"

#include "BoardFixture.h"
#include "FakePrograms.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// What the school's settings change on the pupil's board: where "Enviar" sends the report, and
// whether corrections are kept in the history resultados.csv.
class TestSchool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportGoesToTheSchoolsTeacher_data();
    void reportGoesToTheSchoolsTeacher();
    void historyIsKeptOnlyWhenTheSchoolWants_data();
    void historyIsKeptOnlyWhenTheSchoolWants();

private:
    void writeSettings(const QByteArray& text);

    QTemporaryDir system_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakePrograms> programs_;
    std::unique_ptr<BoardFixture> board_;
};

void TestSchool::initTestCase() {
    // Affects only QSettings objects made later, so it has to run before init() builds the first
    // board.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system_.path());
    // QFile does not make parent folders, so writeSettings needs this one to exist.
    QVERIFY(QDir().mkpath(system_.filePath("revadiz-ivuvode")));
}

void TestSchool::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    // Set along with HOME, since a value inherited from the environment could lead the data folder
    // out of the temporary home.
    qputenv("XDG_DATA_HOME", home_->filePath(".local/share").toLocal8Bit());
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(0);
    board_ = std::make_unique<BoardFixture>();
}

void TestSchool::cleanup() {
    board_.reset();
    programs_.reset();
    // Keeps one row's settings from reaching the next. When no file was written the removal simply
    // fails, and that is ignored.
    QFile::remove(system_.filePath("revadiz-ivuvode/escuela.conf"));
}

void TestSchool::writeSettings(const QByteArray& text) {
    QFile file(system_.filePath("revadiz-ivuvode/escuela.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The flush has to come before the time is set: bytes written out later, on closing, would
    // change the modification time again.
    QVERIFY(file.write(text) == text.size() && file.flush());
    // Qt reads a settings file again when its time or size changed: two cases written within
    // the same moment must still differ.
    static int written = 0;
    // The counter lasts over all calls, so the first file is dated one second ahead, the second
    // two, and so on.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++written),
                             QFileDevice::FileModificationTime));
}

void TestSchool::reportGoesToTheSchoolsTeacher_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("mailto");
    QTest::newRow("set by the school")
        << QByteArray("[correo]\nprofesor=ana@ies.example\n") << "mailto:ana@ies.example";
    // An empty settings file makes the program fall back on its default address.
    QTest::newRow("no address set") << QByteArray() << "mailto:profesor@example.org";
}

void TestSchool::reportGoesToTheSchoolsTeacher() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, mailto);
    writeSettings(settings);
    board_->driver().expectAndClose();
    board_->driver().expectAndClose();
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    const QList<QStringList> runs = programs_->recordedRuns();
    // Checked before runs[0] is read; a failed comparison leaves the test here.
    QCOMPARE(runs.size(), 1);
    // The address is the last argument, whatever options and files come before it.
    QCOMPARE(runs[0].last(), mailto);
}

void TestSchool::historyIsKeptOnlyWhenTheSchoolWants_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("kept");
    QTest::newRow("kept by default") << QByteArray() << true;
    QTest::newRow("not kept") << QByteArray("[registro]\nguardar=false\n") << false;
}

void TestSchool::historyIsKeptOnlyWhenTheSchoolWants() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, kept);
    writeSettings(settings);
    // Without a deal there would be nothing to record, and the "not kept" case would prove
    // nothing.
    board_->form().model().sheetDealt();
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Correct"), Qt::LeftButton);
    // "Enviar" writes a row still pending before the record would go with the report.
    board_->driver().expectAndClose();
    board_->driver().expectAndClose();
    QTest::mouseClick(board_->form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    // The mail must go out in both cases; the setting governs the history alone.
    QCOMPARE(programs_->recordedRuns().size(), 1);
    QCOMPARE(QFile::exists(SheetFiles::recordFilePath()), kept);
    // Makes sure the check above looked inside the temporary home, not at a record of the account
    // running the tests.
    QVERIFY(SheetFiles::recordFilePath().startsWith(home_->path() + "/"));
}

QTEST_MAIN(TestSchool)
#include "tst_school.moc"
