/*
 * Checks how ResultsFile::save treats a file that is already there. The caller passes the whole
 * list of blocks of its own run each time; a file from before the copy started is replaced, while
 * blocks that another running copy wrote meanwhile are kept. The start time given to the
 * constructor lets a test place two copies before the first write, and a held lock must end in an
 * AppError with the file unchanged.
 */
#include "platform/AppError.h"
#include "platform/ResultsFile.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList block(const QString& pupil) {
    return {QStringLiteral("Alumno: ") + pupil};
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // No test expects an empty file, so an unreadable one still fails the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Two copies of the program in one account: each ResultsFile object stands for one copy.
class TestResultsFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aFileFromAnEarlierRunIsReplaced();
    void twoCopiesKeepEachOthersBlocks_data();
    void twoCopiesKeepEachOthersBlocks();
    void aHeldLockIsReportedAndTheFileKept();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

void TestResultsFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    path_ = dir_->filePath(QStringLiteral("result.txt"));
}

void TestResultsFile::aFileFromAnEarlierRunIsReplaced() {
    {
        // The inner block closes the file before the copy is made, so the file is older than the
        // copy.
        QFile old(path_);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("Alumno: ayer\r\n");
    }
    ResultsFile copy;
    copy.save(path_, block("Ana"));
    QCOMPARE(readAll(path_), QByteArray("Alumno: Ana\r\n"));
    // The same copy's next press writes every block of its run, as ever.
    copy.save(path_, block("Ana") + block("Ana 2"));
    QCOMPARE(readAll(path_), QByteArray("Alumno: Ana\r\nAlumno: Ana 2\r\n"));
    QVERIFY(!QFile::exists(path_ + ".lock"));
}

void TestResultsFile::twoCopiesKeepEachOthersBlocks_data() {
    // Which copy sends, in turn: each send adds that copy's next block.
    QTest::addColumn<QString>("sends");
    QTest::newRow("A B A") << "ABA";
    QTest::newRow("A B B") << "ABB";
    QTest::newRow("B B A A") << "BBAA";
    QTest::newRow("A A B A B") << "AABAB";
}

void TestResultsFile::twoCopiesKeepEachOthersBlocks() {
    QFETCH(QString, sends);
    // Both started before either wrote.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-60);
    ResultsFile copies[2]{ResultsFile(started), ResultsFile(started)};
    QStringList runs[2];
    QByteArray expected;
    for (const QChar who : sends) {
        const int copy = who == QLatin1Char('A') ? 0 : 1;
        const QString line = QStringLiteral("Alumno: %1 %2").arg(who).arg(runs[copy].size() + 1);
        runs[copy] << line;
        // In AABAB the fifth send passes both B 1 and B 2, but the file may gain B 2 alone, at its
        // end.
        copies[copy].save(path_, runs[copy]);
        expected += line.toLatin1() + "\r\n";
        QCOMPARE(readAll(path_), expected);
    }
}

void TestResultsFile::aHeldLockIsReportedAndTheFileKept() {
    // A minute back puts both starts clearly before the write below, so blocked has to treat Ana's
    // block as that of a copy running beside it.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-60);
    ResultsFile other(started);
    ResultsFile blocked(started, 0);
    other.save(path_, block("Ana"));
    QLockFile held(path_ + ".lock");
    QVERIFY(held.tryLock(0));
    try {
        blocked.save(path_, block("Luis"));
        QFAIL("saved past a held lock");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("otra copia del programa")),
                 qPrintable(error.message()));
    }
    QCOMPARE(readAll(path_), QByteArray("Alumno: Ana\r\n"));
    held.unlock();
    // The caller hands over the refused block again; it goes in after the other copy's.
    blocked.save(path_, block("Luis"));
    QCOMPARE(readAll(path_), QByteArray("Alumno: Ana\r\nAlumno: Luis\r\n"));
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
