/*
 * Sends a key sequence to the board's window and checks that it ends in exactly one click on the
 * button named in the data row, with as many dialogs closed as the row tells. HOME and the fake
 * programs are set up before a board is built and taken down in reverse order.
 */
#include "board/PruZovoZad.h"

#include "BoardFixture.h"
#include "FakePrograms.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The desktop's usual keys beside the captions' Alt keys, which two pairs of captions share.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyClicksItsButton_data();
    void keyClicksItsButton();
    void enterClicksTheFocusedButton();

private:
    // One folder for the whole run, unlike the boards, which are built anew in each test.
    QTemporaryDir home_;
    QByteArray savedHome_;
    std::unique_ptr<FakePrograms> programs_;
};

void TestKeyboard::init() {
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toLocal8Bit());
    programs_ = std::make_unique<FakePrograms>();
    programs_->addXdgEmail(0);
}

void TestKeyboard::cleanup() {
    programs_.reset();
    qputenv("HOME", savedHome_);
}

void TestKeyboard::keyClicksItsButton_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("dialogs"); // modal windows the click opens
    QTest::newRow("Ctrl+O opens") << QKeySequence(QKeySequence::Open) << "Open" << 1;
    QTest::newRow("Ctrl+R corrects") << QKeySequence(Qt::CTRL | Qt::Key_R) << "Correct" << 0;
    QTest::newRow("Ctrl+Z undoes") << QKeySequence(QKeySequence::Undo) << "BitBtn2" << 0;
    QTest::newRow("Ctrl+D pupil data") << QKeySequence(Qt::CTRL | Qt::Key_D) << "BitBtn3" << 0;
    QTest::newRow("Ctrl+E sends") << QKeySequence(Qt::CTRL | Qt::Key_E) << "Op1" << 2;
    QTest::newRow("F1 information") << QKeySequence(QKeySequence::HelpContents) << "BitBtn1" << 1;
}

void TestKeyboard::keyClicksItsButton() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    QFETCH(int, dialogs);
    BoardFixture board;
    auto* target = board.form().findChild<QPushButton*>(button);
    QSignalSpy clicks(target, &QPushButton::clicked);
    // Modal windows hold up the key press until they are closed, so their closings are queued
    // first; one that fails to open leaves pending() above 0.
    for (int d = 0; d < dialogs; ++d)
        board.driver().expectAndClose();
    // Shortcuts are matched in the active window, so without this the key might reach no button.
    board.form().activateWindow();
    QTest::keySequence(board.window(), key);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(board.driver().pending(), 0);
    QVERIFY2(target->toolTip().endsWith("(" + key.toString(QKeySequence::NativeText) + ")"),
             qPrintable(target->toolTip()));
}

void TestKeyboard::enterClicksTheFocusedButton() {
    BoardFixture board;
    auto* correct = board.form().findChild<QPushButton*>("Correct");
    correct->setFocus();
    QSignalSpy clicks(correct, &QPushButton::clicked);
    QTest::keyClick(correct, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    // Shows that the click did its work, not just that the signal came.
    QVERIFY(board.form().model().Corregido);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
