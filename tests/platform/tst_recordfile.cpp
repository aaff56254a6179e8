/*
 * Runs RecordFile against real files in a temporary folder and compares the bytes left on disk.
 * init gives the tests a new folder and a path inside it; a test then plays one or more copies of
 * the program, each a RecordFile with its own mark, mostly through append, which adds a line and
 * writes. Failures are expected as an AppError, with the folder's snapshot the same before and
 * after the attempt.
 */
#include "platform/AppError.h"
#include "platform/RecordFile.h"

#include "FileSizeLimit.h"
#include "PipeWatchdog.h"

#include <QDirIterator>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

const QString kHeader = QStringLiteral("fecha,alumno");

QByteArray readFile(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened from passing as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY and QCOMPARE leave only this helper, so the calling test runs on after a failure
    // here, though already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry below the root with the content of the files: nothing replaced, nothing cut short,
// no temporary or lock file left behind.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> result;
    // QDir::System is what lists the named pipe; Hidden brings in names that start with a dot.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Opening a pipe to read would block until something opens it to write, so only regular
        // files are read.
        result.insert(path, it.fileInfo().isFile() ? readFile(path) : QByteArray("<other>"));
    }
    return result;
}

// Lines of a run end with its mark.
const QString kRunA = QStringLiteral(",a");
const QString kRunB = QStringLiteral(",b");

void append(RecordFile& record, const QString& path, const QString& line) {
    // setLines takes the whole list, hence the old lines plus the new one. It comes before write,
    // so the line stays in the object when write throws.
    record.setLines(record.lines() + QStringList{line});
    record.write(path, kHeader);
}

} // namespace

// Each counted correction adds a line to the record; the lines of earlier runs and of another
// copy of the program are never lost, and neither is a line that could not be written.
class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void linesFollowOneHeader();
    void aRunsLinesAreReplacedAndOthersKept();
    void anEarlierHeaderIsExtended();
    void nothingKeptWritesNothing();
    void aLastLineWithoutItsEndGetsOne();
    void failureKeepsTheOldFileAndTheLine_data();
    void failureKeepsTheOldFileAndTheLine();
    void aHeldLockIsReported();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

void TestRecordFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The folder datos is not made here: tests that need something in it beforehand call mkpath,
    // the others leave it to the first write.
    path_ = dir_->filePath(QStringLiteral("datos/resultados.csv"));
}

void TestRecordFile::linesFollowOneHeader() {
    RecordFile first(kRunA);
    RecordFile second(kRunB); // another copy of the program
    append(first, path_, QStringLiteral("1,Iñaki,a"));
    append(second, path_, QStringLiteral("2,Luis,b"));
    append(first, path_, QStringLiteral("3,Iñaki,a"));
    // The literals are split after \xb1 because the hex escape would take the first letter of
    // "aki" as another digit.
    QCOMPARE(readFile(path_), QByteArray("fecha,alumno\r\n1,I\xc3\xb1"
                                         "aki,a\r\n2,Luis,b\r\n3,I\xc3\xb1"
                                         "aki,a\r\n"));
    QVERIFY(!QFile::exists(path_ + ".lock"));
}

void TestRecordFile::aRunsLinesAreReplacedAndOthersKept() {
    QVERIFY(QDir(dir_->path()).mkpath("datos"));
    // Rows of earlier runs, one of an older version without any mark.
    writeFile(path_, "fecha,alumno\r\n1,Ana,z\r\n2,Eva\r\n");
    RecordFile run(kRunA);
    append(run, path_, QStringLiteral("3,,a"));
    append(run, path_, QStringLiteral("4,,a"));
    // The pupil gives the name: the run's rows take it.
    run.setLines({QStringLiteral("3,Luis,a"), QStringLiteral("4,Luis,a")});
    // Both rows ending in ",a" are swapped for the new ones, while the row ending in ",z" and the
    // one without a mark stay as they were.
    run.write(path_, kHeader);
    QCOMPARE(readFile(path_), QByteArray("fecha,alumno\r\n1,Ana,z\r\n2,Eva\r\n3,Luis,a\r\n"
                                         "4,Luis,a\r\n"));
}

void TestRecordFile::anEarlierHeaderIsExtended() {
    QVERIFY(QDir(dir_->path()).mkpath("datos"));
    writeFile(path_, "fecha\r\n1\r\n");
    RecordFile run(kRunA);
    append(run, path_, QStringLiteral("2,Luis,a"));
    QCOMPARE(readFile(path_), QByteArray("fecha,alumno\r\n1\r\n2,Luis,a\r\n"));
}

void TestRecordFile::nothingKeptWritesNothing() {
    RecordFile record(kRunA);
    record.write(path_, kHeader);
    QVERIFY(snapshot(dir_->path()).isEmpty());
    append(record, path_, QStringLiteral("1,Ana,a"));
    const QMap<QString, QByteArray> written = snapshot(dir_->path());
    record.write(path_, kHeader);
    QCOMPARE(snapshot(dir_->path()), written);
}

void TestRecordFile::aLastLineWithoutItsEndGetsOne() {
    QVERIFY(QDir(dir_->path()).mkpath("datos"));
    // Without an added line end the two rows would run together as "1,Ana2,Luis,a".
    writeFile(path_, "fecha,alumno\r\n1,Ana");
    RecordFile record(kRunA);
    append(record, path_, QStringLiteral("2,Luis,a"));
    QCOMPARE(readFile(path_), QByteArray("fecha,alumno\r\n1,Ana\r\n2,Luis,a\r\n"));
}

void TestRecordFile::failureKeepsTheOldFileAndTheLine_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1: the record's path
    QTest::newRow("a folder of that name")
        << "folder"
        << "No se puede guardar el archivo \"%1\": ya hay una carpeta con ese nombre.";
    QTest::newRow("a named pipe, never opened")
        << "pipe"
        << "No se puede leer el archivo \"%1\": no es un archivo normal. Se ha dejado "
           "como estaba.";
    QTest::newRow("disk full")
        << "full"
        << "No se puede guardar el archivo \"%1\": no queda espacio en el disco.";
    QTest::newRow("its folder cannot be made")
        << "below a plain file"
        << "No se puede guardar el archivo \"%1\": la carpeta no existe.";
}

void TestRecordFile::failureKeepsTheOldFileAndTheLine() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QVERIFY(QDir(dir_->path()).mkpath("datos"));
    // 14 + 3000 + 2 = 3016 bytes, below the limit of 4096; the new line adds 2004 + 2 and makes
    // 5022, above it.
    const QByteArray old = "fecha,alumno\r\n" + QByteArray(3000, 'x') + "\r\n";
    if (kind == "folder") {
        QVERIFY(QDir(dir_->path()).mkpath("datos/resultados.csv"));
        writeFile(path_ + "/dentro.txt", old);
    } else if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    } else if (kind == "below a plain file") {
        writeFile(dir_->filePath("plano"), old);
        // A regular file stands where a folder is needed. path_ changes as well, since the
        // expected message names it.
        path_ = dir_->filePath("plano/datos/resultados.csv");
    } else {
        writeFile(path_, old);
    }
    const QMap<QString, QByteArray> before = snapshot(dir_->path());
    RecordFile record(kRunA);
    // Stays empty if nothing is thrown, and the comparison with the message then fails.
    QString told;
    {
        const PipeWatchdog watchdog(path_, 5s);
        // Ends with this block, so the limit no longer holds for the append at the end.
        std::optional<FileSizeLimit> limit;
        if (kind == "full")
            limit.emplace(rlim_t(4096));
        try {
            append(record, path_, QStringLiteral("1,") + QString(2000, 'x') + kRunA);
        } catch (const AppError& error) {
            told = error.message();
        }
        QVERIFY(!watchdog.fired());
    }
    QCOMPARE(told, message.arg(path_));
    QCOMPARE(snapshot(dir_->path()), before);
    // The other kinds leave their obstacle in place, so only the full disk can be tried again.
    if (kind != "full")
        return;
    // Once there is room, the kept line goes in before the next one.
    append(record, path_, QStringLiteral("2,y,a"));
    QCOMPARE(readFile(path_), old + "1," + QByteArray(2000, 'x') + ",a\r\n2,y,a\r\n");
}

void TestRecordFile::aHeldLockIsReported() {
    RecordFile other(kRunA);
    RecordFile blocked(kRunB, 0);
    // This write also makes the folder in which the lock file below is created.
    append(other, path_, QStringLiteral("1,Ana,a"));
    QLockFile held(path_ + ".lock");
    QVERIFY(held.tryLock(0));
    try {
        append(blocked, path_, QStringLiteral("2,Luis,b"));
        QFAIL("written past a held lock");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("otra copia del programa")),
                 qPrintable(error.message()));
    }
    QCOMPARE(readFile(path_), QByteArray("fecha,alumno\r\n1,Ana,a\r\n"));
    held.unlock();
    append(blocked, path_, QStringLiteral("3,Luis,b"));
    QCOMPARE(readFile(path_), QByteArray("fecha,alumno\r\n1,Ana,a\r\n2,Luis,b\r\n3,Luis,b\r\n"));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
