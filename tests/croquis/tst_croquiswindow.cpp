// The pupil's drawing window: lines drawn by keyboard and pointer from node to node, the pens,
// undo and redo, and the two tries of a correction.
#include "croquis/ExerciseGrade.h"
#include "croquis/ModelSource.h"
#include "croquis/window/CroquisWindow.h"
#include "croquis/window/SketchBoard.h"

#include "dialogs/DatosAlumno.h"
#include "model/DrawingRecord.h"
#include "platform/Translations.h"

#include "FakePrograms.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lower layer is three cubes wide and two deep, the upper one has two cubes in the first row.
// Those two stand back from the viewer of the alzado, so the lower layer's front edge is seen
// along the full width: the line from (0, 1) to (3, 1) in kFront.
const char* kStep = "capa\nXXX\nXXX\ncapa\nXX.\n...\n";
// The step's alzado, the view the first exercise asks for.
const QList<QLine> kFront{{0, 0, 0, 2}, {0, 0, 3, 0}, {0, 1, 3, 1},
                          {0, 2, 2, 2}, {2, 1, 2, 2}, {3, 0, 3, 1}};
// The colour that shows the solution's lines on the board: the tests expect none of it after a
// first try and some after the second.
const QColor kMissing(30, 60, 200);

std::unique_ptr<Progress> stepProgress() {
    const SolidModel step = ModelSource::parse(kStep, QStringLiteral("step")).front();
    // Every draw the lowest: the alzado of the step is asked first, in the European system.
    return std::make_unique<Progress>(std::vector<Progress::Model>{{"step", step, 1}},
                                      [](int) { return 0; });
}

// Counts exact matches only, so pixels blended at a line's edge do not add to the number.
int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so each gets its own
// window. The two folders live as long as the test object, and whatever a test writes there is
// still present for the next one.
class TestCroquisWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardDrawingIsGradedRight();
    void firstTryMarksSecondTryShowsTheSolution();
    void pointerDrawsFromNodeToNode();
    void undoRedoAndEraser();
    void correctedDrawingGoesToTheRecordUnderThePupilsName();
    void sendHandsThisRunsRowsToTheMailProgram();
    void speaksTheLanguagesOfTheOtherPrograms_data();
    void speaksTheLanguagesOfTheOtherPrograms();

private:
    SketchBoard* board() const { return window_->findChild<SketchBoard*>("sketch"); }
    QStringList sentences() const;
    void moveTo(QPoint target);
    void keyLine(const QLine& line);
    void correct() { window_->findChild<QPushButton*>("correctButton")->click(); }

    QTemporaryDir home_;
    QTemporaryDir school_;
    std::unique_ptr<CroquisWindow> window_;
    // The test's own idea of where the board's keyboard cursor is, in cells. It is not read back
    // from the board, so cursor keys have to go through moveTo() or the two drift apart.
    QPoint cursor_;
};

void TestCroquisWindow::initTestCase() {
    qputenv("HOME", home_.path().toLocal8Bit());
    // The school's settings of this test, none until a test writes them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, school_.path());
}

// Puts the test in a known state: window exposed, board focused, cursor at the origin. The last
// check matters to the tests that look up their lines under Centre, since they rely on the missing
// view being that one.
void TestCroquisWindow::init() {
    window_ = std::make_unique<CroquisWindow>(stepProgress(), home_.filePath("croquis.csv"));
    window_->resize(900, 640);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    board()->setFocus();
    QTRY_VERIFY(board()->hasFocus());
    cursor_ = {0, 0};
    QCOMPARE(window_->exercise()->asked().front(), Placement::Place::Centre);
}

void TestCroquisWindow::cleanup() {
    window_.reset();
}

QStringList TestCroquisWindow::sentences() const {
    QStringList items;
    const auto* list = window_->findChild<QListWidget*>("sentenceList");
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Goes sideways first, then up or down, one key for one cell. Heights grow upwards, so a positive
// y difference is the Up key: from (0, 0) to (2, 1) the keys are Right, Right, Up.
void TestCroquisWindow::moveTo(QPoint target) {
    while (cursor_ != target) {
        const QPoint d = target - cursor_;
        const Qt::Key key = d.x() > 0   ? Qt::Key_Right
                            : d.x() < 0 ? Qt::Key_Left
                            : d.y() > 0 ? Qt::Key_Up
                                        : Qt::Key_Down;
        QTest::keyClick(board(), key);
        cursor_ += d.x() != 0 ? QPoint(d.x() > 0 ? 1 : -1, 0) : QPoint(0, d.y() > 0 ? 1 : -1);
    }
}

// The first Space sets the start and the second ends the line, so only the two end points count,
// not the way the cursor took between them.
void TestCroquisWindow::keyLine(const QLine& line) {
    moveTo(line.p1());
    QTest::keyClick(board(), Qt::Key_Space);
    moveTo(line.p2());
    QTest::keyClick(board(), Qt::Key_Space);
}

void TestCroquisWindow::keyboardDrawingIsGradedRight() {
    // The spy has to be connected before correct(), as the signal comes during that click.
    QSignalSpy done(window_.get(), &CroquisWindow::exerciseDone);
    // The top line drawn backwards and in two pieces.
    for (const QLine& line :
         kFront.mid(0, 3) + QList<QLine>{{2, 2, 1, 2}, {1, 2, 0, 2}} + kFront.mid(4))
        keyLine(line);
    // Three lines, the two halves of the top one and the last two make seven strokes for a view of
    // six lines. The board keeps them as drawn; it is the grading that must accept pieces and
    // either direction.
    QCOMPARE(board()->drawings().at(Placement::Place::Centre).size(), std::size_t(7));
    correct();
    QCOMPARE(done.count(), 1);
    // The signal's first argument is the number of tries used: 1 here, 2 when the second
    // correction ends the exercise.
    QCOMPARE(done.at(0).at(0).toInt(), 1);
    QVERIFY2(sentences().join('|').contains(QStringLiteral("¡Correcto!")),
             qPrintable(sentences().join('|')));
}

void TestCroquisWindow::firstTryMarksSecondTryShowsTheSolution() {
    QSignalSpy done(window_.get(), &CroquisWindow::exerciseDone);
    // Leaves two mistakes of different sorts: the fifth line is drawn with the wrong pen and the
    // sixth is not drawn at all. That makes the two numbered sentences expected below.
    for (const QLine& line : kFront.mid(0, 4))
        keyLine(line);
    QTest::keyClick(board(), Qt::Key_O); // the hidden pen for a line that is seen
    keyLine(kFront[4]);
    correct();
    QCOMPARE(done.count(), 0);
    const QStringList first = sentences();
    QVERIFY2(first.contains(QStringLiteral("1. Falta una arista visible en el alzado")),
             qPrintable(first.join('|')));
    QVERIFY2(first.contains(QStringLiteral("2. Esta arista se ve: va con línea continua")),
             qPrintable(first.join('|')));
    // The first try tells what is wrong in words but must not give the missing line away on the
    // board.
    QCOMPARE(pixelsOf(board()->grab().toImage(), kMissing), 0);
    correct();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), 2);
    QVERIFY(pixelsOf(board()->grab().toImage(), kMissing) > 0);
    // The exercise is closed after the second try, so there is no third correction to ask for.
    QVERIFY(!window_->findChild<QPushButton*>("correctButton")->isEnabled());
}

void TestCroquisWindow::pointerDrawsFromNodeToNode() {
    using Place = Placement::Place;
    QWindow* handle = window_->windowHandle();
    // The events go to the window, so the node's pixel is mapped from the board's coordinates to
    // the window's. The shift of (2, -1) makes the test depend on snapping.
    const auto at = [&](QPoint cell) {
        return board()->mapTo(window_.get(), board()->nodePixel(Place::Centre, cell).toPoint() +
                                                 QPoint(2, -1)); // near the node: it snaps
    };
    QTest::mousePress(handle, Qt::LeftButton, {}, at({0, 0}));
    // A stop at another node on the way must leave no line of its own: one stroke is expected,
    // ending where the button was released.
    QTest::mouseMove(handle, at({2, 1}));
    QTest::mouseMove(handle, at({3, 1}));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at({3, 1}));
    const auto& drawn = board()->drawings().at(Place::Centre);
    QCOMPARE(drawn.size(), std::size_t(1));
    QCOMPARE(drawn[0].b, (Stroke::Point{3 * Stroke::Unit, 1 * Stroke::Unit}));
    QCOMPARE(drawn[0].kind, Stroke::Kind::Visible);
}

void TestCroquisWindow::undoRedoAndEraser() {
    using Place = Placement::Place;
    keyLine(kFront[0]);
    keyLine(kFront[1]);
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board()->drawings().at(Place::Centre).size(), std::size_t(1));
    QTest::keyClick(board(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(board()->drawings().at(Place::Centre).size(), std::size_t(2));
    QTest::keyClick(board(), Qt::Key_B);
    QCOMPARE(board()->pen(), SketchBoard::Pen::Eraser);
    // The cursor comes from (3, 0), the end of the second line. Node (0, 1) is halfway up the
    // first line, which runs from (0, 0) to (0, 2), and a whole cell from the second, so a single
    // Space can rub out only the first.
    moveTo({0, 1}); // on the upright line, away from the level one
    QTest::keyClick(board(), Qt::Key_Space);
    const auto& left = board()->drawings().at(Place::Centre);
    QCOMPARE(left.size(), std::size_t(1));
    // The end at (3, 0) tells which line was left; the count alone would not show that the right
    // one went.
    QCOMPARE(left[0].b, (Stroke::Point{3 * Stroke::Unit, 0}));
}

void TestCroquisWindow::correctedDrawingGoesToTheRecordUnderThePupilsName() {
    // Earlier tests write to the same file, and their rows would spoil the count of two below.
    QFile::remove(home_.filePath("croquis.csv"));
    // Without the upright at the left, five of the six lines are right. The same drawing is
    // corrected twice to use up both tries.
    for (const QLine& line : kFront.mid(1))
        keyLine(line);
    correct();
    correct();
    // A file that cannot be opened gives an empty list, so the size check fails before lines[0] is
    // touched. Skipping empty parts drops the piece after the last line end.
    const auto rows = [&] {
        QFile file(home_.filePath("croquis.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    QStringList lines = rows();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], DrawingRecord::header());
    auto row = DrawingRecord::parse(lines[1]);
    QVERIFY(row);
    QCOMPARE(row->kind, QStringLiteral("vista-que-falta"));
    QCOMPARE(row->model, QStringLiteral("step"));
    QCOMPARE(row->views, QStringLiteral("alzado"));
    QCOMPARE(row->system, QStringLiteral("europeo"));
    QCOMPARE(row->linesRight, 5);
    QCOMPARE(row->linesNeeded, 6);
    QCOMPARE(row->tries, 2);
    // The row is written before the pupil has given a name; its run number is what ties it to this
    // window.
    QCOMPARE(row->pupil, QString());
    QCOMPARE(row->run, window_->run().run());

    TDatosBox* dialog = window_->pupilDialog();
    window_->findChild<QPushButton*>("pupilButton")->click();
    QTRY_VERIFY(dialog->isVisible());
    dialog->findChild<QLineEdit*>("Alumno")->setText(QStringLiteral("Ana Pérez"));
    dialog->findChild<QLineEdit*>("curso")->setText(QStringLiteral("2º B"));
    dialog->BitBtn1Click(nullptr);
    lines = rows();
    // Still a header and one row: the name is filled into the row already written, and no second
    // one is added.
    QCOMPARE(lines.size(), 2);
    row = DrawingRecord::parse(lines[1]);
    QVERIFY(row);
    QCOMPARE(row->pupil, QStringLiteral("Ana Pérez"));
    QCOMPARE(row->group, QStringLiteral("2º B"));
}

void TestCroquisWindow::sendHandsThisRunsRowsToTheMailProgram() {
    // A school that names its teacher and keeps no history of results on the machine.
    QVERIFY(QDir().mkpath(school_.filePath("revadiz-ivuvode")));
    // init() has already built the window, so the test also requires these settings to be read
    // later, when they are needed.
    const QString settings = school_.filePath("revadiz-ivuvode/escuela.conf");
    QFile school(settings);
    QVERIFY(school.open(QIODevice::WriteOnly));
    school.write("[correo]\nprofesor=ana@centro.example\n[registro]\nguardar=no\n");
    school.close();
    // Removed beforehand so that the check that no such file exists speaks of this run alone.
    QFile::remove(home_.filePath("croquis.csv"));
    FakePrograms programs;
    programs.addXdgEmail(0);
    auto* send = window_->findChild<QPushButton*>("sendButton");
    auto* said = window_->findChild<QLabel*>("recordLabel");
    send->click();
    QVERIFY(programs.recordedRuns().isEmpty()); // nothing corrected yet
    QVERIFY(said->text().contains(QStringLiteral("ningún ejercicio")));
    for (const QLine& line : kFront)
        keyLine(line);
    correct();
    send->click();
    const QList<QStringList> runs = programs.recordedRuns();
    QCOMPARE(runs.size(), 1);
    const QStringList& args = runs[0];
    QCOMPARE(args.last(), QStringLiteral("mailto:ana@centro.example"));
    QVERIFY(!QFile::exists(home_.filePath("croquis.csv")));
    // If "--attach" came last, value() would give an empty string instead of reading past the end,
    // and the next check would fail with a message.
    const QString attached = args.value(args.indexOf("--attach") + 1);
    QVERIFY2(attached.endsWith(QStringLiteral("/croquis.csv")), qPrintable(attached));
    QFile file(attached);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The row reaches the mail although nothing was kept in the home folder: the run's rows do not
    // depend on the history file.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(DrawingRecord::parse(lines[1])->linesRight, 6);
    QVERIFY2(said->text().contains(QStringLiteral("revísalo")), qPrintable(said->text()));
    // The folder is shared by all tests of the class, and the next ones expect a school without
    // settings.
    QFile::remove(settings);
}

void TestCroquisWindow::speaksTheLanguagesOfTheOtherPrograms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("ca") << "ca"
                        << "&Corregeix"
                        << "Falta una aresta visible a l'alçat";
    QTest::newRow("gl") << "gl"
                        << "&Corrixir"
                        << "Falta unha aresta visible no alzado";
    QTest::newRow("eu") << "eu"
                        << "&Zuzendu"
                        << "Ertz ikusgai bat falta da altxaeran";
    QTest::newRow("en") << "en"
                        << "&Check"
                        << "A visible edge is missing in the front view";
    QTest::newRow("es") << "es"
                        << "&Corregir"
                        << "Falta una arista visible en el alzado";
}

void TestCroquisWindow::speaksTheLanguagesOfTheOtherPrograms() {
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, sentence);
    Translations::install(QLocale(language), QStringLiteral(REVADIZ_TRANSLATIONS_BUILD_DIR),
                          QStringLiteral("revadiz-croquis"));
    // The window made before this row still has the texts of the language installed then. A second
    // init() replaces it with one built after the change.
    init();
    QCOMPARE(window_->findChild<QPushButton*>("correctButton")->text(), button);
    // Nothing has been drawn, so the first sentence is about a missing line; the number before it
    // is the same in all languages.
    correct();
    QVERIFY2(sentences().contains(QStringLiteral("1. ") + sentence),
             qPrintable(sentences().join('|')));
    QCOMPARE(window_->pupilDialog()->windowTitle().isEmpty(), false);
    // Translations belong to the whole application, so Spanish is put back for whatever runs next.
    Translations::install(QLocale(QLocale::Spanish), QStringLiteral(REVADIZ_TRANSLATIONS_BUILD_DIR),
                          QStringLiteral("revadiz-croquis"));
}

QTEST_MAIN(TestCroquisWindow)
#include "tst_croquiswindow.moc"
