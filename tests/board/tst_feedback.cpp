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

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

QPoint corner(int k) {
    const BoardPoint p = BoardModel::posPaneles(k);
    return {p.x, p.y};
}

QPoint centre(int k) {
    return corner(k) + QPoint(50, 50);
}

void click(BoardFixture& board, const char* button) {
    QTest::mouseClick(board.form().findChild<QPushButton*>(button), Qt::LeftButton);
}

// Asks for a tool tip at a point of the board as Qt does, from the control under the pointer;
// true when someone answered it.
bool askToolTip(TForm1& form, QPoint p) {
    QWidget* under = form.childAt(p);
    if (!under)
        under = &form;
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(&form, p), form.mapToGlobal(p));
    QApplication::sendEvent(under, &help);
    return help.isAccepted();
}

// The tip fades out before it goes.
void hideToolTip() {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

QString descriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QStringList recordLines() {
    QFile file(SheetFiles::recordFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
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
    void wrongSquareIsToldApartWithoutColour();
    void notesTellOnceAndExplainWithoutHovering_data();
    void notesTellOnceAndExplainWithoutHovering();
    void correctionWithoutMistakesSaysNothing();
    void sentencesWrapWithinTheWindow();
    void viewLetGoBesideItsPlaceSaysSo();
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
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
}

void TestFeedback::cleanup() {
    QToolTip::hideText();
    qputenv("HOME", savedHome_);
}

void TestFeedback::openAndPlace(BoardFixture& board, const QString& sheet,
                                const QList<QPair<int, int>>& placed) {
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
    board.driver().expectAndClose(); // "&Abrir", cancelled
    click(board, "Open");
    board.freezeTiles();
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

void TestFeedback::wrongSquareIsToldApartWithoutColour() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    board.place(4, corner(2));
    board.place(3, corner(3));
    click(board, "Correct");
    for (int i = 1; i <= BoardModel::ViewCount; ++i)
        QVERIFY(board.glide(i));
    // Both squares now show their right view; only the wrong one bears the mark, which reads in
    // grey alone: a white disc crossed in black, in the square's top right corner.
    QVERIFY(form.redFrames()->mark(2)->isVisible());
    QVERIFY(!form.redFrames()->mark(3)->isVisible());
    const QImage grey = form.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    const auto corner24 = [&grey](int k) {
        return grey.copy(QRect(corner(k) + QPoint(100 - 3 - MistakeMark::Size, 3),
                               QSize(MistakeMark::Size, MistakeMark::Size)));
    };
    const QImage wrong = corner24(2), right = corner24(3);
    const int middle = MistakeMark::Size / 2;
    QVERIFY(qGray(wrong.pixel(middle, middle)) < 60);
    QVERIFY(qGray(wrong.pixel(middle, 4)) > 200);
    QVERIFY(wrong != right);
    // The mark speaks for its square.
    QCOMPARE(form.redFrames()->mark(2)->accessibleName(),
             QStringLiteral("Cuadro 2 del sistema europeo"));
    QCOMPARE(descriptionOf(const_cast<MistakeMark*>(form.redFrames()->mark(2))),
             descriptionOf(form.RedFrame(2)));
}

void TestFeedback::notesTellOnceAndExplainWithoutHovering_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a click on the view lying on the square") << "view";
    QTest::newRow("a click on its mark") << "mark";
    QTest::newRow("Tab to its mark") << "tab";
}

void TestFeedback::notesTellOnceAndExplainWithoutHovering() {
    QFETCH(QString, how);
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    board.place(1, corner(6));
    board.place(6, corner(1));
    board.place(2, corner(2));
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    click(board, "Correct");
    for (int i = 1; i <= BoardModel::ViewCount; ++i)
        QVERIFY(board.glide(i));
    const MistakeNotes* notes = form.redFrames()->notes();
    QVERIFY(notes->isVisible());
    QVERIFY(notes->text().startsWith(QStringLiteral("Los cuadros con marco rojo")));
    // Nothing to close: no window of its own.
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
    // A right square has nothing to explain.
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, centre(2));
    QCoreApplication::processEvents();
    QVERIFY(notes->text().startsWith(QStringLiteral("Los cuadros con marco rojo")));
    if (how == "view") {
        QTest::mouseClick(board.window(), Qt::LeftButton, {}, centre(6) + QPoint(-30, 20));
    } else if (how == "mark") {
        QTest::mouseClick(board.window(), Qt::LeftButton, {},
                          form.redFrames()->mark(6)->geometry().center());
    } else {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The last view Tab reaches, in the last home slot; the marks come after the views.
        form.Vista(11)->setFocus();
        // Every square but 2 is wrong: Tab goes through their marks in the squares' order.
        for (int square : {1, 3, 4, 5, 6}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.redFrames()->mark(square));
        }
    }
    QTRY_VERIFY(notes->text().contains(QStringLiteral("Cuadro 6 del sistema europeo")));
    QVERIFY(notes->text().contains(
        QStringLiteral("Aquí va la vista desde arriba (planta) de la cruz europea")
            .toHtmlEscaped()));
}

void TestFeedback::correctionWithoutMistakesSaysNothing() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        board.place(k, corner(k));
    click(board, "Correct");
    QVERIFY(!form.redFrames()->notes()->isVisible());
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        QVERIFY(!form.redFrames()->mark(k)->isVisible());
}

void TestFeedback::sentencesWrapWithinTheWindow() {
    BoardFixture board;
    TForm1& form = board.form();
    board.freezeTiles();
    // The longest sentence of all: front and rear swapped in the American cross.
    board.place(9, corner(11));
    board.place(11, corner(9));
    click(board, "Correct");
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, centre(11));
    const MistakeNotes* notes = form.redFrames()->notes();
    QTRY_VERIFY(notes->text().contains(QStringLiteral("Cuadro 11")));
    QVERIFY(form.rect().contains(notes->geometry()));
    QVERIFY(notes->wordWrap());
    QVERIFY(notes->heightForWidth(notes->width()) <= notes->height());
    QVERIFY(notes->heightForWidth(notes->width()) > 2 * notes->fontMetrics().height());
    // The tool tip wraps too, within the window's width.
    QVERIFY(askToolTip(form, centre(11)));
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    }
    QVERIFY(tip);
    QVERIFY2(tip->width() < form.width(), qPrintable(QString::number(tip->width())));
    QVERIFY(tip->height() > 2 * tip->fontMetrics().height());
}

void TestFeedback::viewLetGoBesideItsPlaceSaysSo() {
    BoardFixture board;
    TForm1& form = board.form();
    board.open(BoardFixture::writePlainSheet(home_->path()));
    board.freezeTiles();
    // Let go quickly, three pixels short of the panel: no snap, yet it lies in the square.
    board.place(5, corner(5) + QPoint(3, -3));
    click(board, "Correct");
    QCOMPARE(descriptionOf(form.RedFrame(5)),
             QStringLiteral("Aquí va la vista posterior de la cruz europea; hay una vista en este "
                            "cuadro, pero mal colocada: arrástrala al centro."));
    QVERIFY(descriptionOf(form.RedFrame(4))
                .startsWith(QStringLiteral("Este cuadro se ha quedado vacío")));
    QTRY_COMPARE(recordLines().size(), 2);
    const auto row = ResultsRecord::parse(recordLines().value(1));
    QVERIFY(row);
    QCOMPARE(row->mistakes[4], Mistake::OffCentre);
    QCOMPARE(row->mistakes[3], Mistake::Empty);
    QCOMPARE(row->placed[4], 0);
    QVERIFY(recordLines().value(1).contains(QStringLiteral("descentrada")));
}

void TestFeedback::identicalPicturesSwappedAreBothRight() {
    BoardFixture board;
    TForm1& form = board.form();
    QList<QPair<int, int>> placed;
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        placed << QPair<int, int>{k, k};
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
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(SheetFiles::recordFilePath()));
    const QString sheet = BoardFixture::writePlainSheet(home_->path(), false);
    openAndPlace(board, sheet, {{1, 6}, {6, 1}, {3, 3}, {9, 3}, {2, 4}, {5, 4}});
    click(board, "Correct");
    openAndPlace(board, sheet, {{5, 5}, {10, 10}});
    click(board, "Correct");
    // Written once the board has been repainted.
    QCOMPARE(recordLines().size(), 2);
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
    QCOMPARE(form.model().Aciertos, 3);
}

void TestFeedback::recordThatCannotBeWrittenTakesNothingElse() {
    BoardFixture board;
    TForm1& form = board.form();
    const QString path = SheetFiles::recordFilePath();
    QVERIFY(QDir().mkpath(path));
    openAndPlace(board, BoardFixture::writePlainSheet(home_->path(), false),
                 {{2, 2}, {4, 4}, {7, 8}});
    board.driver().expectAndClose();
    click(board, "Correct");
    QTRY_COMPARE(board.driver().pending(), 0);
    QCOMPARE(board.driver().titles.constLast(), QStringLiteral("Revadiz Ivuvode"));
    QCOMPARE(
        board.driver().texts.constLast(),
        QStringLiteral("No se puede guardar el archivo \"%1\": ya hay una carpeta con ese nombre.")
            .arg(path));
    QVERIFY(QFileInfo(path).isDir());
    // The correction itself is whole.
    QVERIFY(form.model().Corregido);
    QCOMPARE(form.model().Aciertos, 2);
    QCOMPARE(form.findChild<QLabel*>("Contador")->text(), QStringLiteral("2"));
    QVERIFY(form.RedFrame(8)->isVisible());
    QVERIFY(!descriptionOf(form.RedFrame(8)).isEmpty());
    QCOMPARE(QPoint(form.Vista(8)->DestinyX(), form.Vista(8)->DestinyY()), corner(8));
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
