/*
 * Checks what the editor does to files on disk when opening, saving and trying out: what it
 * refuses, what it replaces and what it cleans up. Most tests write files into the fixture's
 * folder, queue the answers to the dialogs in the order they will come, trigger the action and
 * then compare the bytes or names left on disk. The texts of the dialogs are kept in that same
 * order, so texts.value(1) belongs to the second one.
 */
#include "EditorFixture.h"
#include "FakePrograms.h"
#include "ModalDriver.h"
#include "PipeWatchdog.h"

#include "model/SheetFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QtTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// Two objects that make a sheet without twin views.
const QByteArray kModel = "capa 1\nXXX\n..X\nsegundo objeto\ncapa 1\n>X\nX.\ncapa 2\n.X\n..\n";

// Answers a message box with the button, and keeps its text.
ModalDriver::Action press(QMessageBox::StandardButton button) {
    // The button is captured by value, because the action runs later, when press() has long
    // returned. The modal has to be a message box that has this button.
    return [button](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(button)->click(); };
}

} // namespace

// What the editor reads and writes: never a file damaged, never a wait on something that is not
// a file, nothing left behind.
class TestEditorFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void partModelIsNeverSavedOverItsFile();
    void refusedFiles_data();
    void refusedFiles();
    void modelIsNeverWrittenOverASurface();
    void pictureChosenMeansItsSheet_data();
    void pictureChosenMeansItsSheet();
    void saveDialogListsSheetsOnly();
    void tryOutKeepsTheNameChosen();
    void leftoversOfAnInterruptedSaveGo();

private:
    EditorFixture f_;
};

void TestEditorFiles::partModelIsNeverSavedOverItsFile() {
    const QString path = f_.path(QStringLiteral("roto.txt"));
    const QByteArray broken = "capa 1\nXX\nX?\nsegundo objeto\ncapa 1\nXXX\n";
    EditorFixture::writeFile(path, broken);
    f_.window()->openModel(path);
    // A model read only in part gets no path, so saving has no file to fall back on, and it counts
    // as modified, so closing asks.
    QCOMPARE(f_.window()->modelPath(), QString());
    QVERIFY(f_.window()->isWindowModified());
    QVERIFY(f_.messages().contains(QStringLiteral("el archivo no se ha tocado")));
    // Ctrl+S asks for a name, never writes the part over the whole.
    const QString fixed = f_.path(QStringLiteral("arreglado.txt"));
    ModalDriver driver;
    driver.expect([&](QWidget* modal) {
        // Makes sure that Ctrl+S brought up a file dialog and not some other box.
        QVERIFY(qobject_cast<QFileDialog*>(modal));
        ModalDriver::chooseFile(fixed)(modal);
    });
    f_.keySequence(QKeySequence::Save);
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(EditorFixture::contents(path), broken);
    // The row with the ? and all that follows it is dropped, the second object included: only the
    // row XX is left of the text.
    QCOMPARE(EditorFixture::contents(fixed), QByteArray("capa 1\nXX\n"));
    QCOMPARE(f_.window()->modelPath(), fixed);
}

void TestEditorFiles::refusedFiles_data() {
    // A kind with a dot is the name of a file to write; one without a dot names something that is
    // not a regular file and is made under the name "otro".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("STL") << "codo.stl"
                         << "es un modelo 3D (STL u OBJ)";
    QTest::newRow("OBJ") << "pieza.OBJ"
                         << "es un modelo 3D (STL u OBJ)";
    QTest::newRow("pipe") << "pipe"
                          << "No se abre otro: es una tubería con nombre, no un archivo.";
    QTest::newRow("folder") << "folder"
                            << "No se abre otro: es una carpeta, no un archivo.";
    QTest::newRow("binary") << "nulos.txt"
                            << "bytes nulos";
}

// Nothing of the model in hand changes, and its file stays its file.
void TestEditorFiles::refusedFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, says);
    const QString model = f_.path(QStringLiteral("bueno.txt"));
    EditorFixture::writeFile(model, kModel);
    // A good model is opened first, so that there is a model and a path for the refusal to leave
    // alone.
    f_.window()->openModel(model);
    const EditorModel before = f_.window()->model();
    const QString path = f_.path(QStringLiteral("otro"));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    const QString opened = kind.contains(QLatin1Char('.')) ? f_.path(kind) : path;
    // The length is given because the text holds null bytes: 6 characters, 2 nulls and 2 more make
    // 10. Without it the array would end at the first null, and the binary row would have none.
    if (kind.contains(QLatin1Char('.')))
        EditorFixture::writeFile(opened, QByteArray("solid \0\0 x", 10));
    // Opening a pipe for reading blocks until something opens it for writing, so the watchdog must
    // be in place before openModel() is called. That it has not fired shows the editor did not
    // wait on the pipe.
    const PipeWatchdog watchdog(path, 5s);
    ModalDriver driver;
    driver.expect(press(QMessageBox::Ok));
    f_.window()->openModel(opened);
    QCOMPARE(driver.pending(), 0);
    QVERIFY(!watchdog.fired());
    QVERIFY2(driver.texts.value(0).contains(says), qPrintable(driver.texts.value(0)));
    QCOMPARE(f_.window()->model(), before);
    QCOMPARE(f_.window()->modelPath(), model);
}

// A surface's name typed in "Guardar modelo como": refused, nothing written.
void TestEditorFiles::modelIsNeverWrittenOverASurface() {
    f_.drag({{0, 0}});
    const QString surface = f_.path(QStringLiteral("codo.stl"));
    ModalDriver driver;
    // Two dialogs in turn: the file dialog that takes the name, then the box that refuses it.
    driver.expect(ModalDriver::chooseFile(surface));
    driver.expect(press(QMessageBox::Ok));
    f_.action("saveModelAs")->trigger();
    QCOMPARE(driver.pending(), 0);
    QVERIFY2(driver.texts.value(1).contains(QStringLiteral("se guarda como texto")),
             qPrintable(driver.texts.value(1)));
    QVERIFY(!QFileInfo::exists(surface));
    QCOMPARE(f_.window()->modelPath(), QString());
}

void TestEditorFiles::pictureChosenMeansItsSheet_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("replace");
    QTest::newRow("A, replaced") << "RampaA.bmp" << true;
    QTest::newRow("B, replaced") << "RampaB.bmp" << true;
    QTest::newRow("a, kept") << "Rampaa.bmp" << false;
}

void TestEditorFiles::pictureChosenMeansItsSheet() {
    QFETCH(QString, chosen);
    QFETCH(bool, replace);
    const QString model = f_.path(QStringLiteral("m.txt"));
    EditorFixture::writeFile(model, kModel);
    f_.window()->openModel(model);
    // In the order in which QDir lists names, so that the listing below can be compared as it is.
    const QStringList three{"Rampa.bmp", "RampaA.bmp", "RampaB.bmp"};
    for (const QString& name : three)
        EditorFixture::writeFile(f_.path(name), "otra hoja");
    ModalDriver driver;
    driver.expect(ModalDriver::chooseFile(f_.path(chosen)));
    // The sheet's files are already there, so a question follows the file dialog whichever of its
    // pictures was chosen.
    driver.expect(press(replace ? QMessageBox::Yes : QMessageBox::No));
    f_.action("saveSheet")->trigger();
    QVERIFY2(driver.pending() == 0, qPrintable(driver.texts.join(QLatin1Char('|'))));
    QCOMPARE(driver.texts.value(1), QStringLiteral("Ya hay una hoja «Rampa» en esa carpeta. Se "
                                                   "reemplazarán sus tres archivos: Rampa.bmp, "
                                                   "RampaA.bmp y RampaB.bmp. ¿Reemplazarla?"));
    // Exactly the three files of sheet Rampa, replaced together or not at all.
    QCOMPARE(QDir(f_.folder()).entryList({QStringLiteral("*.bmp")}, QDir::Files), three);
    for (const QString& name : three)
        QCOMPARE(EditorFixture::contents(f_.path(name)) == "otra hoja", !replace);
    QCOMPARE(f_.window()->sheetPath(), replace ? f_.path(QStringLiteral("Rampa.bmp")) : QString());
}

void TestEditorFiles::saveDialogListsSheetsOnly() {
    EditorFixture::writeFile(f_.path(QStringLiteral("m.txt")), kModel);
    f_.window()->openModel(f_.path(QStringLiteral("m.txt")));
    // A picture without its sheet stays: it may be a sheet whose name ends in A.
    for (const char* name : {"Rampa.bmp", "RampaA.bmp", "RampaB.bmp", "sueltaA.bmp"})
        EditorFixture::writeFile(f_.path(QString::fromLatin1(name)), "hoja");
    QStringList listed;
    ModalDriver driver;
    driver.expect([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // The dialog is taken to the test's folder, where the four pictures are.
        dialog->setDirectory(f_.folder());
        // The name that Qt's own file dialog gives its list; a dialog of the desktop would have no
        // such child.
        auto* view = modal->findChild<QListView*>(QStringLiteral("listView"));
        // Reads the names as the user sees them, leaving out hidden rows. The dialog fills its
        // list in the background, so the code below waits until two names show; if they never do,
        // the final comparison fails.
        const auto shown = [view] {
            QStringList names;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                if (!view->isRowHidden(row))
                    names << view->model()->index(row, 0, view->rootIndex()).data().toString();
            }
            return names;
        };
        (void)QTest::qWaitFor([&] { return shown().size() == 2; }, 3000);
        listed = shown().filter(QStringLiteral(".bmp"));
        ModalDriver::close(modal);
    });
    f_.action("saveSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    // Sorted so that the order of the view does not matter. RampaA and RampaB are left out beside
    // Rampa.bmp, while sueltaA stays because there is no suelta.bmp.
    listed.sort();
    QCOMPARE(listed, QStringList({"Rampa.bmp", "sueltaA.bmp"}));
}

void TestEditorFiles::tryOutKeepsTheNameChosen() {
    EditorFixture::writeFile(f_.path(QStringLiteral("m.txt")), kModel);
    f_.window()->openModel(f_.path(QStringLiteral("m.txt")));
    const QString sheet = f_.path(QStringLiteral("elegida.bmp"));
    ModalDriver driver;
    driver.expect(ModalDriver::chooseFile(sheet));
    f_.action("saveSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    const QByteArray first = EditorFixture::contents(sheet);
    // Changes the model after the sheet was saved, so the sheet on disk is out of date and has to
    // be written again before it is tried out.
    f_.drag({{5, 5}});
    FakePrograms fakes;
    fakes.addRecorder(QStringLiteral("revadiz-ivuvode"), 0);
    f_.action("tryOut")->trigger(); // no dialog: the sheet is written again where it was
    QTRY_COMPARE(fakes.recordedRuns(QStringLiteral("revadiz-ivuvode")),
                 QList<QStringList>{{sheet}});
    QVERIFY(EditorFixture::contents(sheet) != first);
}

void TestEditorFiles::leftoversOfAnInterruptedSaveGo() {
    const QString model = f_.path(QStringLiteral("m.txt"));
    EditorFixture::writeFile(model, kModel);
    const QString leftover = model + QStringLiteral(".aB3dE9");
    // This ending has six characters after the dot, just like the leftover's, so the length alone
    // cannot decide what is removed.
    const QString own = model + QStringLiteral(".backup"); // a teacher's name, kept
    EditorFixture::writeFile(leftover, kModel);
    EditorFixture::writeFile(own, kModel);
    const QString teachers = SheetFiles::teachersFolder();
    QVERIFY(QDir().mkpath(teachers));
    const QString sheetLeftover = teachers + QStringLiteral("/hoja.bmp.Zq81xW");
    EditorFixture::writeFile(sheetLeftover, "BM");
    // The temporary folder goes with the old window, so the files beside the model are written
    // again below, under the new folder's path. The leftover in the teachers' folder lies outside
    // it and is still there at the next start.
    f_.stop();
    QVERIFY(f_.start()); // at the start, the teachers' folder
    QVERIFY(!QFileInfo::exists(sheetLeftover));
    const QString again = f_.path(QStringLiteral("m.txt"));
    EditorFixture::writeFile(again, kModel);
    EditorFixture::writeFile(again + QStringLiteral(".aB3dE9"), kModel);
    EditorFixture::writeFile(again + QStringLiteral(".backup"), kModel);
    f_.window()->openModel(again); // and beside the model opened
    QVERIFY(!QFileInfo::exists(again + QStringLiteral(".aB3dE9")));
    QVERIFY(QFileInfo::exists(again + QStringLiteral(".backup")));
}

QTEST_MAIN(TestEditorFiles)
#include "tst_editorfiles.moc"
