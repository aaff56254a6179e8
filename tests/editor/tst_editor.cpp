/*
 * Drives the editor as a teacher would and checks the model in memory, the messages, the preview
 * and the files written. init() and cleanup() give every test row its own window and folder
 * through the shared fixture, so no row sees another's model. Where a dialog is due, its answer is
 * queued in a ModalDriver before the action is triggered, because the action does not return until
 * the dialog is closed; a pending count of 0 afterwards shows that each expected dialog came.
 * Saved sheets are compared with ones made straight from the model's text.
 */
#include "editor/EditorWindow.h"
#include "editor/LayerGrid.h"
#include "editor/ModelText.h"
#include "editor/PrintedSheet.h"
#include "editor/SheetCheck.h"
#include "editor/SheetPreview.h"

#include "model/SheetFiles.h"
#include "platform/Translations.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include "EditorFixture.h"
#include "FakePrograms.h"
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Cell = SolidModel::Cell;

namespace {

// The model that the steps of savesModelAndSheet() paint.
const QString kPainted = QStringLiteral("título: Escalón\n"
                                        "capa 1\nXXX\n..X\n"
                                        "segundo objeto\n"
                                        "capa 1\n>X\nX.\n"
                                        "capa 2\n.X\n..\n");

} // namespace

// The editor's real window, shown, driven by pointer and keys through the window.
class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragPaintIsOneUndoStep_data();
    void dragPaintIsOneUndoStep();
    void keyboardPaintsAndChangesLayer();
    void savesModelAndSheet();
    void unsavedChangesAsk_data();
    void unsavedChangesAsk();
    void openedModelKeepsWhatIsValid();
    void liveFaultsAndWarnings();
    void oneObjectSheetNeedsConsent_data();
    void oneObjectSheetNeedsConsent();
    void twinViewsAreNotKept_data();
    void twinViewsAreNotKept();
    void printsTheWorksheet();
    void printedSheetHasGridsAndSizes_data();
    void printedSheetHasGridsAndSizes();
    void tryOutStartsThePupilsProgram();
    void speaksTheLocalesLanguage_data();
    void speaksTheLocalesLanguage();

private:
    // Paints kPainted: the first object by pointer with its title typed, the second by keys.
    void paintStep();

    EditorFixture f_;
};

void TestEditor::initTestCase() {
    // Moves the QStandardPaths locations to test folders, away from the user's own files. It has
    // to happen before init() makes the first window.
    QStandardPaths::setTestModeEnabled(true);
}

void TestEditor::init() {
    QVERIFY(f_.start());
}

void TestEditor::cleanup() {
    f_.stop();
}

void TestEditor::dragPaintIsOneUndoStep_data() {
    QTest::addColumn<QKeySequence>("redo");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

void TestEditor::dragPaintIsOneUndoStep() {
    QFETCH(QKeySequence, redo);
    // Drag points are (column, row), while CellPlace is object, layer, row, column, all counted
    // from 0: the last point {2, 1} is the cell {0, 0, 1, 2}.
    f_.drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    // A copy, kept to compare with after the undo and redo have changed the window's model.
    const EditorModel painted = f_.window()->model();
    for (const CellPlace& p : {CellPlace{0, 0, 0, 0}, CellPlace{0, 0, 0, 1}, CellPlace{0, 0, 0, 2},
                               CellPlace{0, 0, 1, 2}})
        QCOMPARE(painted.cell(p), Cell::Cube);
    QVERIFY(f_.window()->isWindowModified());
    f_.keySequence(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // One undo has to take back all four cells, and being back at the starting model also clears
    // the modified mark.
    QCOMPARE(f_.window()->model(), EditorModel());
    QVERIFY(!f_.window()->isWindowModified());
    f_.keySequence(redo);
    QCOMPARE(f_.window()->model(), painted);
}

void TestEditor::keyboardPaintsAndChangesLayer() {
    // The cursor of a new window starts at the first cell, so two steps right and one down reach
    // column 2, row 1. The digit 4 chooses the kind that Space then paints.
    f_.keys({Qt::Key_4, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space});
    QCOMPARE(f_.window()->kind(), 4);
    QCOMPARE(f_.window()->model().cell({0, 0, 1, 2}), Cell::WedgeDownFront);
    f_.keys({Qt::Key_PageUp, Qt::Key_1, Qt::Key_Left, Qt::Key_Return});
    // The layer box counts from 1 and the model from 0: layer 2 here is index 1 in the cell
    // checked next. The cursor keeps its row when the layer changes, so Left leads to row 1,
    // column 1.
    QCOMPARE(f_.window()->findChild<QSpinBox*>(QStringLiteral("layer"))->value(), 2);
    QCOMPARE(f_.window()->model().cell({0, 1, 1, 1}), Cell::Cube);
    // Each key's paint is its own step.
    f_.keySequence(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(f_.window()->model().cell({0, 1, 1, 1}), Cell::Empty);
    QCOMPARE(f_.window()->model().cell({0, 0, 1, 2}), Cell::WedgeDownFront);
}

void TestEditor::paintStep() {
    auto* title = f_.window()->findChild<QLineEdit*>(QStringLiteral("title"));
    // The title belongs to the object whose tab is chosen, so it is typed before the change to the
    // second tab, where the field must come up empty.
    EditorFixture::type(title, QStringLiteral("Escalón"));
    f_.drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    f_.chooseTab(1);
    QCOMPARE(title->text(), QString());
    // Counted from the cell where the cursor stands: > there, X to its right, then X below the
    // first, which gives ">X" over "X.". Page Up, Up and Right lead to the top right cell of layer
    // 2, for ".X" over "..". The starting cell does not matter, since the written text leaves out
    // the empty margin.
    f_.keys({Qt::Key_2, Qt::Key_Space, Qt::Key_Right, Qt::Key_1, Qt::Key_Space, Qt::Key_Down,
             Qt::Key_Left, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Right,
             Qt::Key_Space});
}

void TestEditor::savesModelAndSheet() {
    paintStep();
    ModalDriver driver;
    const QString modelPath = f_.path(QStringLiteral("escalon.txt"));
    // Queued before trigger(), which blocks in the file dialog until the driver has answered it.
    driver.expect(ModalDriver::chooseFile(modelPath));
    f_.action("saveModelAs")->trigger();
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(QString::fromUtf8(EditorFixture::contents(modelPath)), kPainted);
    QVERIFY(!f_.window()->isWindowModified());

    const QString sheetPath = f_.path(QStringLiteral("hojas/escalon.bmp"));
    // The chosen folder must already exist when the dialog is answered.
    QVERIFY(QDir().mkpath(f_.path(QStringLiteral("hojas"))));
    driver.expect(ModalDriver::chooseFile(sheetPath));
    f_.action("saveSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(f_.window()->sheetPath(), sheetPath);

    const auto objects = SolidModel::parseObjects(kPainted);
    const QString expected = f_.path(QStringLiteral("esperada"));
    // The expected sheet is made from the text alone, without the window, under the same base name
    // but in another folder, so that the files can be compared byte for byte.
    SheetMaker::write(SheetMaker::make(objects[0], objects[1]), expected,
                      QStringLiteral("escalon"));
    // A sheet is three files: escalon.bmp, escalonA.bmp and escalonB.bmp.
    for (const char* suffix : {".bmp", "A.bmp", "B.bmp"}) {
        const QString name = QStringLiteral("escalon") + QLatin1String(suffix);
        // Checked first because contents() gives an empty array for a missing file, and two
        // missing files would compare equal.
        QVERIFY(QFile::exists(f_.path(QStringLiteral("hojas/") + name)));
        QCOMPARE(EditorFixture::contents(f_.path(QStringLiteral("hojas/") + name)),
                 EditorFixture::contents(expected + QLatin1Char('/') + name));
    }
    // The preview shows that same sheet.
    QCOMPARE(f_.preview()->strip, SheetMaker::make(objects[0], objects[1]).strip);
}

void TestEditor::unsavedChangesAsk_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Guardar") << QStringLiteral("Guardar") << true << true;
    QTest::newRow("Descartar") << QStringLiteral("Descartar") << true << false;
    QTest::newRow("Cancelar") << QStringLiteral("Cancelar") << false << false;
}

void TestEditor::unsavedChangesAsk() {
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    f_.drag({{3, 3}});
    const QString path = f_.path(QStringLiteral("cubo.txt"));
    ModalDriver driver;
    // The button is found by the text the user reads, so this also holds the box to its Spanish
    // labels.
    driver.expect([answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
    // The model has no file yet, so only saving leads on to a file dialog. Queued for the other
    // answers, it would stay pending and fail the count below.
    if (saved)
        driver.expect(ModalDriver::chooseFile(path));
    // close() returns false when the window refuses to close, as it must after Cancelar.
    QCOMPARE(f_.window()->close(), closed);
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.texts.value(0),
             QStringLiteral("El modelo tiene cambios sin guardar. ¿Quiere guardarlos?"));
    QCOMPARE(QFile::exists(path), saved);
    // The cube was painted at column 3, row 3, yet the text holds a single X: the empty cells
    // around the object are not written.
    if (saved)
        QCOMPARE(QString::fromUtf8(EditorFixture::contents(path)), QStringLiteral("capa 1\nX\n"));
}

void TestEditor::openedModelKeepsWhatIsValid() {
    const QString path = f_.path(QStringLiteral("roto.txt"));
    // The fault is the ? on the sixth line. The first layer is complete and is kept; the second is
    // dropped whole, even the good X before the fault.
    EditorFixture::writeFile(path, "título: Roto\ncapa\nXX\nX.\ncapa\nX?\n");
    f_.window()->openModel(path);
    QCOMPARE(f_.window()->model().title(0), QStringLiteral("Roto"));
    QCOMPARE(f_.window()->model().cell({0, 0, 0, 1}), Cell::Cube);
    QCOMPARE(f_.window()->model().cell({0, 0, 1, 1}), Cell::Empty);
    QCOMPARE(f_.window()->model().cell({0, 1, 0, 0}), Cell::Empty);
    QVERIFY2(f_.messages().contains(QStringLiteral("roto.txt: línea 6, columna 2: «?» no es una "
                                                   "celda")),
             qPrintable(f_.messages()));
    QVERIFY(f_.messages().contains(QStringLiteral("capa 2, fila 1, columna 2 del primer objeto")));
    // The message counts from 1 and the mark from 0: layer 2, row 1, column 2 of the first object
    // is {0, 1, 0, 1}. The grid also turns to that layer, index 1.
    QCOMPARE(f_.grid()->marked(), (CellPlace{0, 1, 0, 1}));
    QCOMPARE(f_.grid()->layer(), 1);
    QVERIFY(f_.preview().has_value());
}

void TestEditor::liveFaultsAndWarnings() {
    QVERIFY(f_.messages().contains(QStringLiteral("El primer objeto está vacío")));
    // An empty object is a fault and leaves no preview, while the warning about a single object
    // further down still allows one.
    QVERIFY(!f_.preview());
    f_.drag({{0, 0}});
    QVERIFY(f_.messages().contains(QStringLiteral("El objeto es igual tras un cuarto de vuelta")));
    f_.drag({{1, 0}});
    QVERIFY(f_.messages().contains(QStringLiteral("La hoja tiene un solo objeto")));
    // Its twin views are told once, as the price of one object: no list while the second is
    // still to be painted.
    QVERIFY(!f_.messages().contains(QStringLiteral("idénticas")));
    QVERIFY(f_.preview().has_value());
    f_.chooseTab(1);
    // The second object now has the same two cubes as the first. That is a fault, so the preview
    // shown a moment ago must go.
    f_.drag({{0, 0}, {1, 0}});
    QVERIFY(f_.messages().contains(QStringLiteral("Los dos objetos son iguales")));
    QVERIFY(!f_.preview());
}

void TestEditor::oneObjectSheetNeedsConsent_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes") << QMessageBox::Yes;
    QTest::newRow("no") << QMessageBox::No;
}

void TestEditor::oneObjectSheetNeedsConsent() {
    QFETCH(QMessageBox::StandardButton, answer);
    f_.drag({{0, 0}, {1, 0}, {1, 1}});
    const QString sheetPath = f_.path(QStringLiteral("uno.bmp"));
    ModalDriver driver;
    driver.expect(
        [answer](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(answer)->click(); });
    // Only consent leads on to the choice of a file; after No the action ends with nothing
    // written.
    if (answer == QMessageBox::Yes)
        driver.expect(ModalDriver::chooseFile(sheetPath));
    f_.action("saveSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    QVERIFY(driver.texts.value(0).contains(QStringLiteral("un solo objeto")));
    QCOMPARE(QFile::exists(sheetPath), answer == QMessageBox::Yes);
}

void TestEditor::twinViewsAreNotKept_data() {
    QTest::addColumn<QString>("actionName");
    QTest::newRow("sheet") << QStringLiteral("saveSheet");
    QTest::newRow("print") << QStringLiteral("printSheet");
    QTest::newRow("PDF") << QStringLiteral("exportPdf");
}

void TestEditor::twinViewsAreNotKept() {
    QFETCH(QString, actionName);
    // A lone cube shows the same square in all six views of its cross.
    f_.drag({{3, 3}});
    f_.chooseTab(1);
    f_.drag({{0, 0}, {1, 0}, {1, 1}});
    // Twin views stop a sheet from being kept, not from being previewed.
    QVERIFY(f_.preview().has_value());
    ModalDriver driver;
    // The only dialog queued is the refusal, so each of the three actions has to refuse before it
    // asks for a file name or a printer.
    driver.expect([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    f_.action(actionName.toLatin1().constData())->trigger();
    QCOMPARE(driver.pending(), 0);
    // Only the start is compared, as the message may go on to name more pairs of twin views.
    QVERIFY2(driver.texts.value(0).startsWith(QStringLiteral("No se guarda la hoja: las vistas "
                                                             "1 y 2 son idénticas (desde abajo y "
                                                             "desde la derecha del primer "
                                                             "objeto)")),
             qPrintable(driver.texts.value(0)));
    // Both places where a sheet could have landed are looked at; a folder that does not exist
    // lists as empty too.
    QVERIFY(QDir(f_.folder()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(SheetFiles::teachersFolder()).entryList(QDir::Files).isEmpty());
}

void TestEditor::printsTheWorksheet() {
    paintStep();
    const QString path = f_.path(QStringLiteral("ficha.pdf"));
    ModalDriver driver;
    driver.expect(ModalDriver::chooseFile(path));
    f_.action("exportPdf")->trigger();
    QCOMPARE(driver.pending(), 0);
    const QByteArray pdf = EditorFixture::contents(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    // Counts the page objects: the lookahead leaves out "/Type /Pages", the node that groups them.
    // Latin-1 turns each byte into one character, so the binary parts of the PDF do no harm.
    QCOMPARE(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))),
        2);
}

void TestEditor::printedSheetHasGridsAndSizes_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("two objects") << kPainted;
    // The second cross shows the object turned: measured so too.
    QTest::newRow("one object") << QStringLiteral("capa 1\nXXX\n..X\n");
}

// Printed or exported, the pupil's page is the one revadiz-sheet makes: a grid of the object's
// unit in every square and the object's sizes beside each picture.
void TestEditor::printedSheetHasGridsAndSizes() {
    QFETCH(QString, text);
    const EditorModel model = ModelText::read(text).model;
    const SheetCheck check = SheetCheck::of(model);
    QVERIFY(check.sheet);
    // The image has the page's own size, so the rectangles from square() and sizes() can be used
    // as pixel coordinates in it. It is filled first because a new QImage holds undefined pixels.
    const auto pupilPage = [](const Worksheet& worksheet) {
        QImage page(Worksheet::PageSize, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        worksheet.paint(painter, Worksheet::Page::Pupil);
        return page;
    };
    // Counts the pixels darker than near-white: grey 244 counts, 245 does not. bottom() and
    // right() of a QRect are the last row and column inside it, hence the <= in both loops.
    const auto marked = [](const QImage& page, const QRect& area) {
        int pixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                pixels += qGray(page.pixel(x, y)) < 245 ? 1 : 0;
        return pixels;
    };
    const QImage printed = pupilPage(PrintedSheet::of(model, *check.sheet, QStringLiteral("t")));
    // The same sheet without the model's measures, as a control: what is marked on the printed
    // page and blank here can come only from the grid and the sizes.
    const QImage bare = pupilPage(Worksheet(*check.sheet, QStringLiteral("t")));
    for (const int panel : {1, 7}) {
        // Inside the square's frame: the grid alone.
        const QRect inside = Worksheet::square(panel).adjusted(20, 20, -20, -20);
        QVERIFY2(marked(printed, inside) > 0, qPrintable(QString::number(panel)));
        QCOMPARE(marked(bare, inside), 0);
    }
    for (const bool first : {true, false}) {
        QVERIFY(marked(printed, Worksheet::sizes(first)) > 0);
        QCOMPARE(marked(bare, Worksheet::sizes(first)), 0);
    }
}

void TestEditor::tryOutStartsThePupilsProgram() {
    FakePrograms fakes;
    // Set up before the action runs, so that the recorder is started in place of the pupil's
    // program and keeps the arguments of each run.
    fakes.addRecorder(QStringLiteral("revadiz-ivuvode"), 0);
    paintStep();
    const QString sheetPath = f_.path(QStringLiteral("prueba.bmp"));
    ModalDriver driver;
    driver.expect(ModalDriver::chooseFile(sheetPath));
    f_.action("tryOut")->trigger();
    QCOMPARE(driver.pending(), 0);
    // The program runs as a separate process, so the record is polled until it shows one run with
    // the sheet's path as its only argument.
    QTRY_COMPARE(fakes.recordedRuns(QStringLiteral("revadiz-ivuvode")),
                 QList<QStringList>{{sheetPath}});
    // A second try of the same model opens the saved sheet again, without asking.
    f_.action("tryOut")->trigger();
    QTRY_COMPARE(fakes.recordedRuns(QStringLiteral("revadiz-ivuvode")).size(), 2);
}

void TestEditor::speaksTheLocalesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstTab");
    QTest::addColumn<QString>("empty");
    QTest::newRow("ca") << "ca_ES"
                        << "Primer objecte (sistema europeu)"
                        << "Buida";
    QTest::newRow("gl") << "gl_ES"
                        << "Primeiro obxecto (sistema europeo)"
                        << "Baleira";
    QTest::newRow("eu") << "eu_ES"
                        << "Lehen objektua (Europako sistema)"
                        << "Hutsa";
    QTest::newRow("en") << "en_GB"
                        << "First object (European system)"
                        << "Empty";
    QTest::newRow("es") << "es_ES"
                        << "Primer objeto (sistema europeo)"
                        << "Vacía";
}

void TestEditor::speaksTheLocalesLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, firstTab);
    QFETCH(QString, empty);
    // Installed before the window is built, so that its texts are made in the row's language.
    Translations::install(QLocale(locale), QStringLiteral(REVADIZ_TRANSLATIONS_BUILD_DIR),
                          QStringLiteral("revadiz-editor"));
    const EditorWindow translated;
    // Spanish is put back before the checks, since a failed check returns at once and would leave
    // the other language to the tests that follow.
    Translations::install(QLocale(QStringLiteral("es_ES")));
    QCOMPARE(translated.findChild<QTabBar*>(QStringLiteral("objects"))->tabText(0), firstTab);
    QCOMPARE(translated.findChild<QAbstractButton*>(QStringLiteral("kind0"))->accessibleName(),
             empty);
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
