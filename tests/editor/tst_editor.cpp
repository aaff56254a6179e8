#include "editor/EditorWindow.h"
#include "editor/LayerGrid.h"
#include "editor/SheetPreview.h"

#include "model/SheetFiles.h"
#include "platform/Translations.h"
#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include "FakePrograms.h"
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types text letter by letter, accents included (QTest::keyClicks takes Latin-1 only).
void typeInto(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    void tryOutStartsThePupilsProgram();
    void speaksTheLocalesLanguage_data();
    void speaksTheLocalesLanguage();

private:
    LayerGrid* grid() const { return window_->findChild<LayerGrid*>(QStringLiteral("grid")); }
    // The preview and the messages are made apart from the window: wait for the latest.
    bool settled() const {
        return QTest::qWaitFor([this] { return window_->previewCurrent(); }, 10000);
    }
    QString messages() const {
        return settled() ? window_->findChild<QLabel*>(QStringLiteral("messages"))->text()
                         : QStringLiteral("(the preview never settled)");
    }
    const std::optional<SheetMaker::Sheet>& preview() const {
        settled();
        return window_->findChild<SheetPreview*>()->sheet();
    }
    QAction* action(const char* name) const {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    }
    QPoint cellPoint(int row, int column) const {
        return grid()->mapTo(window_.get(), grid()->cellRect({column, row}).center());
    }
    void drag(const QList<QPoint>& cells);
    void keys(const QList<int>& keys);
    void chooseTab(int index);
    void paintStep();

    std::unique_ptr<EditorWindow> window_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestEditor::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestEditor::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<EditorWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(settled());
}

void TestEditor::cleanup() {
    window_.reset();
}

// Presses on the first cell (column, row), carries the button over the rest and lets go there.
void TestEditor::drag(const QList<QPoint>& cells) {
    QWindow* w = window_->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, cellPoint(cells[0].y(), cells[0].x()));
    for (const QPoint& cell : cells.mid(1))
        QTest::mouseMove(w, cellPoint(cell.y(), cell.x()));
    QTest::mouseRelease(w, Qt::LeftButton, {}, cellPoint(cells.last().y(), cells.last().x()));
}

void TestEditor::keys(const QList<int>& list) {
    grid()->setFocus();
    for (const int key : list)
        QTest::keyClick(window_->windowHandle(), Qt::Key(key));
}

void TestEditor::chooseTab(int index) {
    auto* tabs = window_->findChild<QTabBar*>(QStringLiteral("objects"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

void TestEditor::dragPaintIsOneUndoStep_data() {
    QTest::addColumn<QKeySequence>("redo");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

void TestEditor::dragPaintIsOneUndoStep() {
    QFETCH(QKeySequence, redo);
    drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    const EditorModel painted = window_->model();
    for (const CellPlace& p : {CellPlace{0, 0, 0, 0}, CellPlace{0, 0, 0, 1}, CellPlace{0, 0, 0, 2},
                               CellPlace{0, 0, 1, 2}})
        QCOMPARE(painted.cell(p), Cell::Cube);
    QVERIFY(window_->isWindowModified());
    QTest::keySequence(window_->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(window_->model(), EditorModel());
    QVERIFY(!window_->isWindowModified());
    QTest::keySequence(window_->windowHandle(), redo);
    QCOMPARE(window_->model(), painted);
}

void TestEditor::keyboardPaintsAndChangesLayer() {
    keys({Qt::Key_4, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space});
    QCOMPARE(window_->kind(), 4);
    QCOMPARE(window_->model().cell({0, 0, 1, 2}), Cell::WedgeDownFront);
    keys({Qt::Key_PageUp, Qt::Key_1, Qt::Key_Left, Qt::Key_Return});
    QCOMPARE(window_->findChild<QSpinBox*>(QStringLiteral("layer"))->value(), 2);
    QCOMPARE(window_->model().cell({0, 1, 1, 1}), Cell::Cube);
    // Each key's paint is its own step.
    QTest::keySequence(window_->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(window_->model().cell({0, 1, 1, 1}), Cell::Empty);
    QCOMPARE(window_->model().cell({0, 0, 1, 2}), Cell::WedgeDownFront);
}

// Paints kPainted: the first object by pointer with its title typed, the second by keys.
void TestEditor::paintStep() {
    auto* title = window_->findChild<QLineEdit*>(QStringLiteral("title"));
    typeInto(title, QStringLiteral("Escalón"));
    drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    chooseTab(1);
    QCOMPARE(title->text(), QString());
    keys({Qt::Key_2, Qt::Key_Space, Qt::Key_Right, Qt::Key_1, Qt::Key_Space, Qt::Key_Down,
          Qt::Key_Left, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Right, Qt::Key_Space});
}

void TestEditor::savesModelAndSheet() {
    paintStep();
    ModalDriver driver;
    const QString modelPath = dir_->filePath(QStringLiteral("escalon.txt"));
    driver.expect(ModalDriver::chooseFile(modelPath));
    action("saveModelAs")->trigger();
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(QString::fromUtf8(contents(modelPath)), kPainted);
    QVERIFY(!window_->isWindowModified());

    const QString sheetPath = dir_->filePath(QStringLiteral("hojas/escalon.bmp"));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("hojas"))));
    driver.expect(ModalDriver::chooseFile(sheetPath));
    action("saveSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(window_->sheetPath(), sheetPath);

    const auto objects = SolidModel::parseObjects(kPainted);
    const QString expected = dir_->filePath(QStringLiteral("esperada"));
    SheetMaker::write(SheetMaker::make(objects[0], objects[1]), expected,
                      QStringLiteral("escalon"));
    for (const char* suffix : {".bmp", "A.bmp", "B.bmp"}) {
        const QString name = QStringLiteral("escalon") + QLatin1String(suffix);
        QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("hojas/") + name)));
        QCOMPARE(contents(dir_->filePath(QStringLiteral("hojas/") + name)),
                 contents(expected + QLatin1Char('/') + name));
    }
    // The preview shows that same sheet.
    QCOMPARE(preview()->strip, SheetMaker::make(objects[0], objects[1]).strip);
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
    drag({{3, 3}});
    const QString path = dir_->filePath(QStringLiteral("cubo.txt"));
    ModalDriver driver;
    driver.expect([answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
    if (saved)
        driver.expect(ModalDriver::chooseFile(path));
    QCOMPARE(window_->close(), closed);
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.texts.value(0),
             QStringLiteral("El modelo tiene cambios sin guardar. ¿Quiere guardarlos?"));
    QCOMPARE(QFile::exists(path), saved);
    if (saved)
        QCOMPARE(QString::fromUtf8(contents(path)), QStringLiteral("capa 1\nX\n"));
}

void TestEditor::openedModelKeepsWhatIsValid() {
    const QString path = dir_->filePath(QStringLiteral("roto.txt"));
    writeFile(path, "título: Roto\ncapa\nXX\nX.\ncapa\nX?\n");
    window_->openModel(path);
    QCOMPARE(window_->model().title(0), QStringLiteral("Roto"));
    QCOMPARE(window_->model().cell({0, 0, 0, 1}), Cell::Cube);
    QCOMPARE(window_->model().cell({0, 0, 1, 1}), Cell::Empty);
    QCOMPARE(window_->model().cell({0, 1, 0, 0}), Cell::Empty);
    QVERIFY2(messages().contains(QStringLiteral("roto.txt: línea 6, columna 2: «?» no es una "
                                                "celda")),
             qPrintable(messages()));
    QVERIFY(messages().contains(QStringLiteral("capa 2, fila 1, columna 2 del primer objeto")));
    QCOMPARE(grid()->marked(), (CellPlace{0, 1, 0, 1}));
    QCOMPARE(grid()->layer(), 1);
    QVERIFY(preview().has_value());
}

void TestEditor::liveFaultsAndWarnings() {
    QVERIFY(messages().contains(QStringLiteral("El primer objeto está vacío")));
    QVERIFY(!preview());
    drag({{0, 0}});
    QVERIFY(messages().contains(QStringLiteral("El objeto es igual tras un cuarto de vuelta")));
    drag({{1, 0}});
    QVERIFY(messages().contains(QStringLiteral("La hoja tiene un solo objeto")));
    QVERIFY(messages().contains(QStringLiteral("Las vistas 2 y 4 son idénticas")));
    QVERIFY(preview().has_value());
    chooseTab(1);
    drag({{0, 0}, {1, 0}});
    QVERIFY(messages().contains(QStringLiteral("Los dos objetos son iguales")));
    QVERIFY(!preview());
}

void TestEditor::oneObjectSheetNeedsConsent_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes") << QMessageBox::Yes;
    QTest::newRow("no") << QMessageBox::No;
}

void TestEditor::oneObjectSheetNeedsConsent() {
    QFETCH(QMessageBox::StandardButton, answer);
    drag({{0, 0}, {1, 0}, {1, 1}});
    const QString sheetPath = dir_->filePath(QStringLiteral("uno.bmp"));
    ModalDriver driver;
    driver.expect(
        [answer](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(answer)->click(); });
    if (answer == QMessageBox::Yes)
        driver.expect(ModalDriver::chooseFile(sheetPath));
    action("saveSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    QVERIFY(driver.texts.value(0).contains(QStringLiteral("un solo objeto")));
    QCOMPARE(QFile::exists(sheetPath), answer == QMessageBox::Yes);
}

void TestEditor::twinViewsAreNotKept_data() {
    QTest::addColumn<QString>("actionName");
    QTest::newRow("sheet") << QStringLiteral("saveSheet");
    QTest::newRow("worksheet") << QStringLiteral("printSheet");
}

void TestEditor::twinViewsAreNotKept() {
    QFETCH(QString, actionName);
    // A lone cube shows the same square in all six views of its cross.
    drag({{3, 3}});
    chooseTab(1);
    drag({{0, 0}, {1, 0}, {1, 1}});
    QVERIFY(preview().has_value());
    ModalDriver driver;
    driver.expect([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    action(actionName.toLatin1().constData())->trigger();
    QCOMPARE(driver.pending(), 0);
    QVERIFY2(driver.texts.value(0).contains(QStringLiteral("son el mismo dibujo")),
             qPrintable(driver.texts.value(0)));
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(SheetFiles::teachersFolder()).entryList(QDir::Files).isEmpty());
}

void TestEditor::printsTheWorksheet() {
    paintStep();
    const QString path = dir_->filePath(QStringLiteral("ficha.pdf"));
    ModalDriver driver;
    driver.expect(ModalDriver::chooseFile(path));
    action("printSheet")->trigger();
    QCOMPARE(driver.pending(), 0);
    const QByteArray pdf = contents(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))),
        2);
}

void TestEditor::tryOutStartsThePupilsProgram() {
    FakePrograms fakes;
    fakes.addRecorder(QStringLiteral("revadiz-ivuvode"), 0);
    paintStep();
    const QString sheetPath = dir_->filePath(QStringLiteral("prueba.bmp"));
    ModalDriver driver;
    driver.expect(ModalDriver::chooseFile(sheetPath));
    action("tryOut")->trigger();
    QCOMPARE(driver.pending(), 0);
    QTRY_COMPARE(fakes.recordedRuns(QStringLiteral("revadiz-ivuvode")),
                 QList<QStringList>{{sheetPath}});
    // A second try of the same model opens the saved sheet again, without asking.
    action("tryOut")->trigger();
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
    Translations::install(QLocale(locale), QStringLiteral(REVADIZ_TRANSLATIONS_BUILD_DIR),
                          QStringLiteral("revadiz-editor"));
    window_ = std::make_unique<EditorWindow>();
    Translations::install(QLocale(QStringLiteral("es_ES")));
    QCOMPARE(window_->findChild<QTabBar*>(QStringLiteral("objects"))->tabText(0), firstTab);
    QCOMPARE(window_->findChild<QAbstractButton*>(QStringLiteral("kind0"))->accessibleName(),
             empty);
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
