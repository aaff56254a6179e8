/*
 * Writes a settings file into a temporary system folder and checks what the school settings, the
 * report's recipient and the lists of sheet folders make of it. initTestCase must come first,
 * since it points QSettings and the home variables at temporary folders. init then removes the
 * settings file before each case, so that no case sees the values of the one before. A case calls
 * writeSettings and only then asks for a result. The folder cases also build real directories,
 * because what is offered depends on what exists and can be written.
 */
#include "model/Report.h"
#include "model/SchoolSettings.h"
#include "model/SheetFiles.h"
#include "model/SheetPlaces.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The school's settings as an administrator writes them, and the folders of sheets they add.
class TestSchoolSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void classFolderIsAnAbsolutePath_data();
    void classFolderIsAnAbsolutePath();
    void teacherAddressReplacesThePlaceholder_data();
    void teacherAddressReplacesThePlaceholder();
    void recordIsKeptUnlessTheSchoolSaysNo_data();
    void recordIsKeptUnlessTheSchoolSaysNo();
    void openingOffersEverySheetFolderOnceByName();
    void savingOffersTheClassFolderWhenWritable_data();
    void savingOffersTheClassFolderWhenWritable();

private:
    void writeSettings(const QByteArray& text);
    // This has to be the very place where QSettings looks under the system path set in
    // initTestCase; otherwise the written values would go unread and the cases would see defaults.
    QString settingsFile() const { return system_.filePath("revadiz-ivuvode/escuela.conf"); }

    // Both folders last as long as the test object and are deleted with it, so the paths handed to
    // QSettings and the environment stay valid through all the cases.
    QTemporaryDir system_;
    QTemporaryDir home_;
};

void TestSchoolSettings::initTestCase() {
    QVERIFY(system_.isValid() && home_.isValid());
    // Whatever is worked out from the home or data folder now falls inside the temporary one, so
    // the real home of whoever runs the tests stays untouched.
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home_.filePath(".local/share").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system_.path());
    // Opening a file for writing does not create its folder, so writeSettings depends on this one.
    QVERIFY(QDir().mkpath(system_.filePath("revadiz-ivuvode")));
}

// QTest calls this before each data row as well as each test. The result is ignored because there
// may be no file yet.
void TestSchoolSettings::init() {
    QFile::remove(settingsFile());
}

void TestSchoolSettings::writeSettings(const QByteArray& text) {
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The flush must come before the time is set: bytes still in the buffer would be written on
    // closing and would move the file's time back to the present.
    QVERIFY(file.write(text) == text.size() && file.flush());
    // Qt reads a settings file again when its time or size changed: two cases written within
    // the same moment must still differ.
    static int written = 0;
    // The counter lives through the whole run, so the first file is dated one second ahead, the
    // second two, and so on. No two writes share a time, even when their texts have the same
    // length.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++written),
                             QFileDevice::FileModificationTime));
}

void TestSchoolSettings::classFolderIsAnAbsolutePath_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unset") << QByteArray() << QString();
    // Cleaning folds the doubled slash into one and drops the slash at the end.
    QTest::newRow("absolute, cleaned") << QByteArray("[clase]\ncarpeta=/srv//clase/hojas/\n")
                                       << QStringLiteral("/srv/clase/hojas");
    QTest::newRow("relative: whose current folder?")
        << QByteArray("[clase]\ncarpeta=clase/hojas\n") << QString();
    // The quotes matter: blanks around a bare value are dropped when the file is read, so only a
    // quoted value brings them as far as the trimming tested here.
    QTest::newRow("blanks around")
        << QByteArray("[clase]\ncarpeta=\" /srv/hojas \"\n") << QStringLiteral("/srv/hojas");
}

void TestSchoolSettings::classFolderIsAnAbsolutePath() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, folder);
    writeSettings(settings);
    QCOMPARE(SchoolSettings::classFolder(), folder);
}

void TestSchoolSettings::teacherAddressReplacesThePlaceholder_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("recipient");
    const QString placeholder = QStringLiteral("profesor@example.org");
    QTest::newRow("unset") << QByteArray() << placeholder;
    QTest::newRow("set") << QByteArray("[correo]\nprofesor=ana.ruiz@ies.example\n")
                         << QStringLiteral("ana.ruiz@ies.example");
    QTest::newRow("blanks around") << QByteArray("[correo]\nprofesor=\"  ana@ies.example \"\n")
                                   << QStringLiteral("ana@ies.example");
    QTest::newRow("no @") << QByteArray("[correo]\nprofesor=ana\n") << placeholder;
    // Unquoted, the comma would make QSettings return a list; quoted, both addresses arrive as one
    // string, which must be refused as a whole.
    QTest::newRow("two addresses")
        << QByteArray("[correo]\nprofesor=\"a@b.example, c@d.example\"\n") << placeholder;
    QTest::newRow("a name with the address")
        << QByteArray("[correo]\nprofesor=Ana <ana@ies.example>\n") << placeholder;
}

void TestSchoolSettings::teacherAddressReplacesThePlaceholder() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, recipient);
    writeSettings(settings);
    QCOMPARE(Report::recipient(), recipient);
}

void TestSchoolSettings::recordIsKeptUnlessTheSchoolSaysNo_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("unset") << QByteArray() << true;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("False") << QByteArray("False") << false;
    // QVariant's own conversion to bool takes "no" and "off" as true, since it knows only the
    // empty text, "0" and "false" as false. These two cases therefore need a reading of their own.
    QTest::newRow("no") << QByteArray("no") << false;
    QTest::newRow("off") << QByteArray("off") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("1") << QByteArray("1") << true;
}

void TestSchoolSettings::recordIsKeptUnlessTheSchoolSaysNo() {
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    // An empty value stands for a file without the key, not for a key with nothing after it.
    writeSettings(value.isEmpty() ? QByteArray() : "[registro]\nguardar=" + value + "\n");
    QCOMPARE(SchoolSettings::keepsRecord(), kept);
}

void TestSchoolSettings::openingOffersEverySheetFolderOnceByName() {
    QTemporaryDir data;
    const QString local = data.filePath("local");
    const QString shared = local + "/revadiz-ivuvode/hojas";
    const QString classFolder = data.filePath("clase");
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(classFolder));
    // The teachers' folder must exist before the list is asked for, as it is expected among the
    // places to open from.
    QVERIFY(QDir().mkpath(SheetFiles::teachersFolder()));
    // A data folder without sheets, and the class folder named twice: each shows once.
    qputenv("XDG_DATA_DIRS", (local + ':' + data.filePath("empty") + ':' + local).toLocal8Bit());
    writeSettings("[clase]\ncarpeta=" + classFolder.toUtf8() + "\n");
    // The order is part of what is checked: class, shared, own. The shared entry is labelled with
    // its data folder but leads to the sheets folder beneath it.
    const QList<SheetPlaces::Place> expected{
        {QStringLiteral("Hojas de la clase"), classFolder},
        {QStringLiteral("Hojas de ") + local, shared},
        {QStringLiteral("Hojas propias"), SheetFiles::teachersFolder()},
    };
    QCOMPARE(SheetPlaces::forOpening(), expected);
    // The plain list of shared folders drops the repeated one but keeps the folder that does not
    // exist; only the list for opening leaves that out.
    QCOMPARE(SheetPlaces::sharedFolders(),
             QStringList({shared, data.filePath("empty") + "/revadiz-ivuvode/hojas"}));
    // The variable belongs to the whole process, so it is cleared for the tests that follow.
    qunsetenv("XDG_DATA_DIRS");
}

void TestSchoolSettings::savingOffersTheClassFolderWhenWritable_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("offered");
    QTest::newRow("writable") << "writable" << true;
    QTest::newRow("read-only") << "read-only" << false;
    QTest::newRow("missing") << "missing" << false;
}

void TestSchoolSettings::savingOffersTheClassFolderWhenWritable() {
    QFETCH(QString, mode);
    QFETCH(bool, offered);
    // Permission bits do not hold root back, so the folder would count as writable and the case
    // would prove nothing.
    if (mode == "read-only" && ::geteuid() == 0)
        QSKIP("root may write in a read-only folder");
    QTemporaryDir data;
    const QString classFolder = data.filePath("clase");
    if (mode != "missing")
        QVERIFY(QDir().mkpath(classFolder));
    if (mode == "read-only")
        QVERIFY(QFile::setPermissions(classFolder, QFile::ReadOwner | QFile::ExeOwner));
    writeSettings("[clase]\ncarpeta=" + classFolder.toUtf8() + "\n");
    // For saving, the teacher's own folder comes first and the class folder after it, the reverse
    // of their order for opening.
    QList<SheetPlaces::Place> expected{
        {QStringLiteral("Hojas propias"), SheetFiles::teachersFolder()}};
    if (offered)
        expected.append({QStringLiteral("Hojas de la clase"), classFolder});
    QCOMPARE(SheetPlaces::forSaving(), expected);
    // Gives the owner write access back before the temporary folder is deleted at the end of the
    // case. Where the class folder is missing the call fails, which does not matter here.
    QFile::setPermissions(classFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(TestSchoolSettings)
#include "tst_schoolsettings.moc"
