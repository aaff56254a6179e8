/*
 * Triggers the help action and compares two records: the calls that reached a fake xdg-open and
 * the message boxes that appeared. The data rows vary whether the guide exists on disk and the
 * exit code given to the fake. The fake programs and the dialog driver must be set up before the
 * trigger, since the action may use both at once.
 */
#include "platform/GuideHelp.h"

#include "FakePrograms.h"
#include "ModalDriver.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

// The help entries open the guide's web page in the browser, and say so when they cannot.
class TestGuideHelp : public QObject {
    Q_OBJECT

private slots:
    void actionOpensTheGuide_data();
    void actionOpensTheGuide();
};

void TestGuideHelp::actionOpensTheGuide_data() {
    QTest::addColumn<bool>("guideThere");
    QTest::addColumn<int>("desktopExit");
    QTest::addColumn<bool>("told");
    QTest::newRow("opened by the desktop") << true << 0 << false;
    QTest::newRow("no browser at all") << true << 3 << true;
    // Exit code 0 would count as success, so the message in this row can only come from the
    // guide's absence.
    QTest::newRow("guide missing: no browser started") << false << 0 << true;
}

void TestGuideHelp::actionOpensTheGuide() {
    QFETCH(bool, guideThere);
    QFETCH(int, desktopExit);
    QFETCH(bool, told);
    QTemporaryDir dir;
    const QString guide = dir.filePath("index.html");
    if (guideThere) {
        QFile page(guide);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    FakePrograms programs;
    programs.add(QStringLiteral("xdg-open"), desktopExit);
    ModalDriver driver;
    // A modal box holds trigger() until it is closed, so its closing is arranged first.
    if (told)
        driver.expectAndClose();
    QWidget window;
    QAction* action = GuideHelp::action(&window, QKeySequence(Qt::SHIFT | Qt::Key_F1), guide);
    QCOMPARE(window.actions(), QList<QAction*>{action});
    QCOMPARE(action->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    action->trigger();
    const QStringList opened{"xdg-open|" + QUrl::fromLocalFile(guide).toString()};
    QCOMPARE(programs.calls(), guideThere ? opened : QStringList());
    QCOMPARE(driver.titles, told ? QStringList{QStringLiteral("Ayuda")} : QStringList());
    if (told)
        QVERIFY(driver.texts.value(0).contains(guide));
}

QTEST_MAIN(TestGuideHelp)
#include "tst_guidehelp.moc"
