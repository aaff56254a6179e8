#include "board/MistakeMark.h"
#include "board/MistakeNotes.h"
#include "board/PruZovoZad.h"
#include "board/RedFrames.h"
#include "controls/TAnimatedZovoZad.h"
#include "model/ResultsRecord.h"
#include "platform/Shape.h"

#include "BoardFixture.h"
#include "BoardProbes.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace BoardProbes;

namespace {

void click(BoardFixture& board, const char* button) {
    QTest::mouseClick(board.form().findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace

// How a corrected board explains itself without hovering and without colour: a mark on every
// wrong square, notes in the window told once and then per square, sentences that wrap.
class TestExplanations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wrongSquareIsToldApartWithoutColour();
    void notesTellOnceAndExplainWithoutHovering_data();
    void notesTellOnceAndExplainWithoutHovering();
    void correctionWithoutMistakesSaysNothing();
    void sentencesWrapWithinTheWindow();
    void viewLetGoBesideItsPlaceSaysSo();

private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray savedHome_;
};

void TestExplanations::init() {
    // The record lives below the home folder.
    savedHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
}

void TestExplanations::cleanup() {
    QToolTip::hideText();
    qputenv("HOME", savedHome_);
}

void TestExplanations::wrongSquareIsToldApartWithoutColour() {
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

void TestExplanations::notesTellOnceAndExplainWithoutHovering_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a click on the view lying on the square") << "view";
    QTest::newRow("a click on its mark") << "mark";
    QTest::newRow("Tab to its mark") << "tab";
}

void TestExplanations::notesTellOnceAndExplainWithoutHovering() {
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

void TestExplanations::correctionWithoutMistakesSaysNothing() {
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

void TestExplanations::sentencesWrapWithinTheWindow() {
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

void TestExplanations::viewLetGoBesideItsPlaceSaysSo() {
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

QTEST_MAIN(TestExplanations)
#include "tst_explanations.moc"
