/*
 * Drives the form with simulated clicks and checks what a correction leaves behind: red frames
 * with an accessible description, tool tips over the squares, the score, and rows in the record
 * file. init() points HOME at a fresh folder before a test builds its BoardFixture, so the record
 * starts out missing. Views are frozen before they are placed and Correct is clicked; frames and
 * model are then read at once, while the record is waited for because its row is written after the
 * repaint. View k belongs on square k.
 */
#include "board/MistakeMark.h"
#include "board/MistakeNotes.h"
#include "board/Outline.h"
#include "board/PruZovoZad.h"
#include "board/RedFrames.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/ResultsRecord.h"
#include "model/SheetFiles.h"
#include "platform/Shape.h"

#include "BoardFixture.h"
#include "BoardProbes.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace BoardProbes;

namespace {

// Looks the button up by object name, not by caption, so translated texts do not matter; the name
// must belong to a button, since the result goes straight to mouseClick().
void click(BoardFixture& board, const char* button) {
    QTest::mouseClick(board.form().findChild<QPushButton*>(button), Qt::LeftButton);
}

// The tip fades out before it goes.
void hideToolTip() {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

} // namespace

// What the correction tells the pupil and the teacher: which squares are wrong and why, marked
// fairly, and one row of the results record for every counted correction.
class TestFeedback : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wrongSquareTellsWhyWithoutChangingTheBoard();
    void diagnosisGoesWithTheFrames_data();
    void diagnosisGoesWithTheFrames();
    void identicalPicturesSwappedAreBothRight();
    void countedCorrectionsAddRowsUnderOneHeader();
    void recordThatCannotBeWrittenTakesNothingElse();

private:
    // Opens the sheet, then lays views (view, square) on their squares, every other view home.
    void openAndPlace(BoardFixture& board, const QString& sheet,
                      const QList<QPair<int, int>>& placed);

    std::unique_ptr<QTemporaryDir> home_;
    QByteArray savedHome_;
};

void TestFeedback::init() {
    // The record lives below the home folder.
    savedHome_ = qgetenv("HOME");
    // Replacing the pointer deletes the folder of the test before, record included, so no rows
    // carry over.
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
}

void TestFeedback::cleanup() {
    // The tip belongs to the application, not to the board, so one left on screen could spoil the
    // next test's check that none is visible.
    QToolTip::hideText();
    qputenv("HOME", savedHome_);
}

void TestFeedback::openAndPlace(BoardFixture& board, const QString& sheet,
                                const QList<QPair<int, int>>& placed) {
    // Opening comes first because it deals the views afresh; freezing them next keeps a ticking
    // view from moving off the square it is then placed on.
    board.open(sheet);
    board.freezeTiles();
    for (const auto& [view, square] : placed)
        board.place(view, corner(square));
}

void TestFeedback::wrongSquareTellsWhyWithoutChangingTheBoard() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    // The plans swapped in the European cross: the American way.
    board.place(1, corner(6));
    // Square 6 expects view 6, the plan, and gets view 1, the view from below; square 1 gets the
    // reverse. View 3 on square 3 is the right one to compare with.
    board.place(6, corner(1));
    board.place(3, corner(3));
    QHash<QWidget*, QRect> layout;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout[child] = child->geometry();
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    click(board, "Correct");
    board.freezeTiles();
    const QString sentence = QStringLiteral(
        "Aquí va la vista desde arriba (planta) de la cruz europea; has puesto la vista desde "
        "abajo: es la colocación del sistema americano.");
    QVERIFY(form.RedFrame(6)->isVisible());
    QCOMPARE(descriptionOf(form.RedFrame(6)), sentence);
    QCOMPARE(descriptionOf(form.RedFrame(3)), QString());
    // Nothing opened and, tiles and the focus ring aside, nothing moved.
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
    QVERIFY(!QToolTip::isVisible());
    QHash<QWidget*, QRect> layoutAfter;
    // Tiles and outlines are entered with their old rectangle, so comparing the whole tables
    // ignores their moves yet still fails if another child moves, appears or goes.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layoutAfter[child] = qobject_cast<TAnimatedZovoZad*>(child) || qobject_cast<Outline*>(child)
                                 ? layout[child]
                                 : child->geometry();
    QCOMPARE(layoutAfter, layout);
    // The pointer rests over the view lying on the square, near its edge, then at its centre.
    QVERIFY(qobject_cast<TAnimatedZovoZad*>(form.childAt(centre(6))));
    for (const QPoint& p : {corner(6) + QPoint(2, 97), centre(6)}) {
        QVERIFY(askToolTip(form, p));
        QCOMPARE(QToolTip::text(), RedFrames::tipOf(sentence));
    }
    QVERIFY(askToolTip(form, centre(1)));
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("<p>Aquí va la vista desde abajo de")));
    // A right square has nothing to say.
    hideToolTip();
    QVERIFY(!askToolTip(form, centre(3)));
    QVERIFY(!QToolTip::isVisible());
}

void TestFeedback::diagnosisGoesWithTheFrames_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the board timer after opening") << "timer";
    QTest::newRow("the pointer over a view after opening") << "pointer";
}

void TestFeedback::diagnosisGoesWithTheFrames() {
    QFETCH(QString, how);
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    board.place(4, corner(2));
    click(board, "Correct");
    QVERIFY(!descriptionOf(form.RedFrame(2)).isEmpty());
    // Queued before the click, because the dialog is modal and the click does not return until
    // something closes it.
    board.driver().expectAndClose(); // "&Abrir", cancelled
    click(board, "Open");
    board.freezeTiles();
    // A cancelled dialog leaves the correction standing; the frames go later, at a timer tick or
    // when the pointer passes over a view, which the two data rows try in turn.
    QVERIFY(form.RedFrame(2)->isVisible());
    QVERIFY(askToolTip(form, centre(2)));
    if (how == "timer")
        form.Timer1Timer(form.Timer1());
    else
        board.hover(board.centreOf(7));
    QVERIFY(!form.RedFrame(2)->isVisible());
    QCOMPARE(descriptionOf(form.RedFrame(2)), QString());
    QVERIFY(!form.redFrames()->mark(2)->isVisible());
    QVERIFY(!form.redFrames()->notes()->isVisible());
    // A tip on screen goes with its frame, and none comes back.
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!askToolTip(form, centre(2)));
    QVERIFY(!QToolTip::isVisible());
}

void TestFeedback::identicalPicturesSwappedAreBothRight() {
    BoardFixture board;
    TForm1& form = board.form();
    QList<QPair<int, int>> placed;
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        placed << QPair<int, int>{k, k};
    // Entries count from 0, so 5 and 6 stand for squares 6 and 7: view 7 goes to square 6 and view
    // 6 to square 7, while the other ten lie on their own.
    placed[5] = {7, 6};
    placed[6] = {6, 7};
    openAndPlace(board, BoardFixture::writePlainSheet(home_->path(), true), placed);
    click(board, "Correct");
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QVERIFY2(!form.RedFrame(k)->isVisible(), qPrintable(QString::number(k)));
    QTRY_COMPARE(recordLines().size(), 2);
    QCOMPARE(form.model().Aciertos, 12);
    QCOMPARE(form.findChild<QLabel*>("Contador")->text(), QStringLiteral("12"));
    const auto row = ResultsRecord::parse(recordLines().value(1));
    QVERIFY(row);
    QCOMPARE(row->right, 12);
    // The row keeps the view that really lay on the square: square 6, at index 5, reads 7 although
    // it counts as right.
    QCOMPARE(row->placed[5], 7);
    QCOMPARE(row->placed[6], 6);
    QCOMPARE(std::count(row->mistakes.begin(), row->mistakes.end(), std::nullopt), 12);
}

void TestFeedback::countedCorrectionsAddRowsUnderOneHeader() {
    BoardFixture board;
    TForm1& form = board.form();
    form.model().NombreAlumno = QStringLiteral("Iñaki Muñoz");
    form.model().CursoGrupo = QStringLiteral("2º B");
    board.freezeTiles();
    // The deal of start-up counts for nothing, and goes to no record.
    click(board, "Correct");
    // A row is written only after a repaint, so pending events are handled first; otherwise the
    // file could be missing merely because it was too early.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(SheetFiles::recordFilePath()));
    const QString sheet = BoardFixture::writePlainSheet(home_->path(), false);
    // View 3 alone is right. Square 3 also holds view 9, square 4 holds views 2 and 5, and squares
    // such as 12 stay empty.
    openAndPlace(board, sheet, {{1, 6}, {6, 1}, {3, 3}, {9, 3}, {2, 4}, {5, 4}});
    click(board, "Correct");
    openAndPlace(board, sheet, {{5, 5}, {10, 10}});
    click(board, "Correct");
    // Written once the board has been repainted.
    QCOMPARE(recordLines().size(), 2);
    // Straight after the click the file holds the header and the first row; waiting lets the
    // repaint happen and the second row follow.
    QTRY_COMPARE(recordLines().size(), 3);
    const QStringList lines = recordLines();
    QCOMPARE(lines[0], ResultsRecord::header());
    const auto first = ResultsRecord::parse(lines[1]);
    const auto second = ResultsRecord::parse(lines[2]);
    QVERIFY(first && second);
    QCOMPARE(first->pupil, QStringLiteral("Iñaki Muñoz"));
    QCOMPARE(first->group, QStringLiteral("2º B"));
    QCOMPARE(first->sheet, QStringLiteral("hoja.bmp"));
    QCOMPARE(first->dealt, 12);
    QCOMPARE(first->right, 1);
    // The index is the square minus one and the value is the view lying there, so placed[0] is 6:
    // view 6 on square 1.
    QCOMPARE(first->placed[0], 6);
    QCOMPARE(first->placed[5], 1);
    QCOMPARE(first->mistakes[0], Mistake::PlanAndBelow);
    QCOMPARE(first->mistakes[11], Mistake::Empty);
    // Two tiles on one square: the right one counts; else the one on top, the later tile.
    QCOMPARE(first->placed[2], 3);
    QCOMPARE(first->mistakes[2], std::nullopt);
    QCOMPARE(first->placed[3], 5);
    QCOMPARE(first->mistakes[3], Mistake::OtherView);
    QCOMPARE(second->right, 2);
    QCOMPARE(second->placed[4], 5);
    QCOMPARE(second->mistakes[4], std::nullopt);
    // The model adds up the sheets, 1 right and then 2, while each row holds the count of its own
    // correction.
    QCOMPARE(form.model().Aciertos, 3);
}

void TestFeedback::recordThatCannotBeWrittenTakesNothingElse() {
    BoardFixture board;
    TForm1& form = board.form();
    const QString path = SheetFiles::recordFilePath();
    // A folder under the record's own name makes the write fail whatever rights the user has.
    QVERIFY(QDir().mkpath(path));
    openAndPlace(board, BoardFixture::writePlainSheet(home_->path(), false),
                 {{2, 2}, {4, 4}, {7, 8}});
    board.driver().expectAndClose();
    click(board, "Correct");
    // The write waits for the repaint, so its error window may open after click() has returned.
    QTRY_COMPARE(board.driver().pending(), 0);
    QCOMPARE(board.driver().titles.constLast(), QStringLiteral("Revadiz Ivuvode"));
    QCOMPARE(
        board.driver().texts.constLast(),
        QStringLiteral("No se puede guardar el archivo \"%1\": ya hay una carpeta con ese nombre.")
            .arg(path));
    QVERIFY(QFileInfo(path).isDir());
    // The correction itself is whole.
    QVERIFY(form.model().Corregido);
    // Views 2 and 4 are right and view 7 on square 8 is not, which makes 2.
    QCOMPARE(form.model().Aciertos, 2);
    QCOMPARE(form.findChild<QLabel*>("Contador")->text(), QStringLiteral("2"));
    QVERIFY(form.RedFrame(8)->isVisible());
    QVERIFY(!descriptionOf(form.RedFrame(8)).isEmpty());
    QCOMPARE(QPoint(form.Vista(8)->DestinyX(), form.Vista(8)->DestinyY()), corner(8));
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
