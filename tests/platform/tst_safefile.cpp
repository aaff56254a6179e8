/*
 * Checks that a failed write leaves the folder as it was. init lays out old files and obstacles; a
 * test takes a snapshot, tries to write through ResultsFile::save or SafeFile::writeAll, where
 * needed under a limit on file size or in a read-only folder, and compares a second snapshot with
 * the first. The second test also covers several files written as one set, replaced together or
 * not at all.
 */
#include "platform/AppError.h"
#include "platform/ResultsFile.h"
#include "platform/SafeFile.h"

#include "FileSizeLimit.h"
#include "WriteFailures.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file and folder below the root with the content of the files, to see that nothing
// changed: no file replaced, none cut short, no temporary file left behind.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        result.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : readFile(path));
    }
    return result;
}

// Lines enough to pass the 4096-byte limit of the full-disk cases.
QStringList manyLines() {
    // 400 lines of 26 characters are 10400 bytes even without line ends.
    return QStringList(400, QStringLiteral("Aciertos: 12 de 12 (100 %)"));
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void filesAreReplacedAllOrNone_data();
    void filesAreReplacedAllOrNone();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSafeFile::init() {
    // Made anew for each data row, since Qt Test calls init before every one; the earlier folder
    // is deleted with its object.
    dir_ = std::make_unique<QTemporaryDir>();
    writeFile(dir_->filePath("result.txt"), "viejo\r\n");
    QVERIFY(QDir(dir_->path()).mkpath("carpeta"));
    QVERIFY(QDir(dir_->path()).mkpath("solo-lectura"));
    writeFile(dir_->filePath("solo-lectura/result.txt"), "viejo\r\n");
    writeFile(dir_->filePath("plain-file"), "");
}

void TestSafeFile::failedSaveKeepsTheOldFile_data() {
    // The rows come from WriteFailures: the four names must match what init lays out, and the
    // columns what the test fetches.
    WriteFailures::addRows(QStringLiteral("result.txt"), QStringLiteral("carpeta"),
                           QStringLiteral("solo-lectura"), QStringLiteral("plain-file"));
}

void TestSafeFile::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(int, sizeLimit);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("root writes into a read-only folder all the same");
    const QString path = dir_->filePath(target);
    // Reading and searching stay allowed, so the snapshot can still look inside, but no file can
    // be created there.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner));
    const QMap<QString, QByteArray> before = snapshot(dir_->path());
    QString message;
    try {
        // Declared inside the try block, so the limit is gone before the handler and the second
        // snapshot run.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(rlim_t(sizeLimit));
        ResultsFile().save(path, manyLines());
    } catch (const AppError& error) {
        message = error.message();
    }
    // Comes before the comparisons, which leave the function when they fail: QTemporaryDir could
    // not empty a folder left read-only.
    if (readOnlyFolder)
        QFile::setPermissions(QFileInfo(path).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Both arguments go in with one call, so a "%2" in the path would not be taken for a place
    // marker. An empty message, when nothing was thrown, fails here.
    QCOMPARE(message,
             QStringLiteral("No se puede guardar el archivo \"%1\": %2.").arg(path, reason));
    QCOMPARE(snapshot(dir_->path()), before);
}

void TestSafeFile::filesAreReplacedAllOrNone_data() {
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<bool>("replaced");
    QTest::newRow("all three fit") << 0 << true;
    // The first two are written out whole; the third does not fit.
    QTest::newRow("the last one fails") << 4096 << false;
}

void TestSafeFile::filesAreReplacedAllOrNone() {
    QFETCH(int, sizeLimit);
    QFETCH(bool, replaced);
    // With the limit of 4096 the first two, of 1000 bytes, pass and the third, of 10000, does not,
    // so the failure comes when two are already written out.
    const QList<SafeFile::Content> files{{dir_->filePath("hoja.bmp"), QByteArray(1000, 'h')},
                                         {dir_->filePath("hojaA.bmp"), QByteArray(1000, 'a')},
                                         {dir_->filePath("hojaB.bmp"), QByteArray(10000, 'b')}};
    for (const SafeFile::Content& file : files)
        writeFile(file.path, "viejo");
    const QMap<QString, QByteArray> before = snapshot(dir_->path());
    bool failed = false;
    try {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(rlim_t(sizeLimit));
        SafeFile::writeAll(files);
    } catch (const AppError& error) {
        failed = true;
        QVERIFY2(error.message().endsWith("no queda espacio en el disco."),
                 qPrintable(error.message()));
    }
    QCOMPARE(failed, !replaced);
    if (!replaced) {
        QCOMPARE(snapshot(dir_->path()), before);
        return;
    }
    for (const SafeFile::Content& file : files)
        QCOMPARE(readFile(file.path), file.bytes);
    // The same number of entries means that no temporary file stayed behind.
    QCOMPARE(snapshot(dir_->path()).size(), before.size());
}

QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
