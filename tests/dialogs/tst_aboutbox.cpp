/*
 * Checks the information box from its figures to its behaviour as a dialog. The memory figures are
 * tested first as plain functions on fixed input, then as the box shows them for the machine at
 * hand. The credit line is clicked against fake programs that record their calls, which shows the
 * order in which the ways to open the page are tried and where the search stops. Anything that
 * blocks, such as a message or exec(), needs its ModalDriver action or timer set up beforehand,
 * because the test gets no turn until it returns.
 */
#include "dialogs/ZovoZadAbout.h"
#include "platform/ClickableLabel.h"
#include "platform/FontSetup.h"
#include "platform/MemoryStatus.h"
#include "platform/WebPageOpener.h"

#include "FakePrograms.h"
#include "ModalDriver.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void physicalMemoryFigure_data();
    void physicalMemoryFigure();
    void memoryLoadFigure();
    void memoryStatusFromMeminfo();
    void dialogShowsFiguresAndNotes();
    void creditLineTriesThreeWays_data();
    void creditLineTriesThreeWays();
    void clicksDuringTheWaitAreDropped();
    void creditLineIsUnderlinedBlue13Pixels();
    void enterAndEscapeClose_data();
    void enterAndEscapeClose();
};

// The figure is bytes divided by 1024, grouped as the locale does it: 536870912 / 1024 = 524288,
// shown as 524.288 or 524,288.
void TestAboutBox::physicalMemoryFigure_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("512 MiB, full stop") << "es_ES" << quint64(536870912) << "524.288 KB";
    QTest::newRow("512 MiB, comma") << "en_US" << quint64(536870912) << "524,288 KB";
    QTest::newRow("4 MiB, full stop") << "de_DE" << quint64(4194304) << "4.096 KB";
    QTest::newRow("4 MiB, comma") << "en_GB" << quint64(4194304) << "4,096 KB";
    // 1024600 bytes are 1000.59 KB; cutting off the fraction would give 1,000.
    QTest::newRow("fraction rounds") << "en_US" << quint64(1024 * 1000 + 600) << "1,001 KB";
    // The cast on the first factor makes the whole product 64 bits wide; in plain int it would
    // overflow. 2^36 bytes are 2^26 = 67108864 KB.
    QTest::newRow("beyond 32 bits")
        << "en_US" << quint64(64) * 1024 * 1024 * 1024 << "67,108,864 KB";
}

void TestAboutBox::physicalMemoryFigure() {
    QFETCH(QString, locale);
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(TAboutBox::formatPhysMem(bytes, QLocale(locale)), text);
}

void TestAboutBox::memoryLoadFigure() {
    QCOMPARE(TAboutBox::formatMemoryLoad(37), QStringLiteral("37 %"));
    QCOMPARE(TAboutBox::formatMemoryLoad(100), QStringLiteral("100 %"));
}

// The load is the share that is not available: (1000000 - 630000) / 1000000 = 37 %. Counting from
// MemFree would give 90 %, so the sample tells the two apart. Text without the expected lines
// gives a total of 0.
void TestAboutBox::memoryStatusFromMeminfo() {
    const MemoryStatus status = MemoryStatus::parse("MemTotal:        1000000 kB\n"
                                                    "MemFree:          100000 kB\n"
                                                    "MemAvailable:     630000 kB\n");
    QCOMPARE(status.totalPhys, quint64(1000000) * 1024);
    QCOMPARE(status.memoryLoad, 37);
    QCOMPARE(MemoryStatus::parse("garbage").totalPhys, quint64(0));
}

void TestAboutBox::dialogShowsFiguresAndNotes() {
    TAboutBox box(nullptr);
    const MemoryStatus status = MemoryStatus::read();
    QVERIFY(status.totalPhys > 0);
    // The total stays the same between this reading and the box's own, so it can be compared
    // exactly. The load changes from moment to moment, so only its ending is checked.
    QCOMPARE(box.findChild<QLabel*>("PhysMem")->text(),
             TAboutBox::formatPhysMem(status.totalPhys, QLocale::system()));
    QVERIFY(box.findChild<QLabel*>("FreeRes")->text().endsWith(QStringLiteral(" %")));
    QCOMPARE(box.windowTitle(), QStringLiteral("Información"));
    QCOMPARE(box.size(), QSize(586, 404));
    const QStringList lines =
        box.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[2], QStringLiteral("Abre los archivos del tipo 12 imágenes BMP y arrastra cada "
                                      "vista a su posición "));
    QVERIFY(lines[4].isEmpty());
    QVERIFY(box.findChild<QLabel*>("Label7")->text().contains(TAboutBox::AuthorWebPage));
}

// "tried" lists the programs attempted, "expectedCalls" those that really ran. They differ where a
// browser is not installed: in "second browser" firefox is tried but leaves no call.
void TestAboutBox::creditLineTriesThreeWays_data() {
    QTest::addColumn<int>("desktopExit");
    QTest::addColumn<QStringList>("browsers");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::addColumn<bool>("message");
    const QString url = TAboutBox::AuthorWebPage;
    const QStringList all{"xdg-open", "firefox", "chromium"};
    QTest::newRow("desktop handler opens it")
        << 0 << QStringList{"firefox", "chromium"} << all.mid(0, 1)
        << QStringList{"xdg-open|" + url} << false;
    QTest::newRow("first browser") << 3 << QStringList{"firefox", "chromium"} << all.mid(0, 2)
                                   << QStringList{"xdg-open|" + url, "firefox|" + url} << false;
    QTest::newRow("second browser") << 4 << QStringList{"chromium"} << all
                                    << QStringList{"xdg-open|" + url, "chromium|" + url} << false;
    QTest::newRow("nothing works")
        << 1 << QStringList{} << all << QStringList{"xdg-open|" + url} << true;
}

void TestAboutBox::creditLineTriesThreeWays() {
    QFETCH(int, desktopExit);
    QFETCH(QStringList, browsers);
    QFETCH(QStringList, tried);
    QFETCH(QStringList, expectedCalls);
    QFETCH(bool, message);
    FakePrograms programs;
    programs.add(QStringLiteral("xdg-open"), desktopExit);
    for (const QString& browser : browsers)
        programs.add(browser, 0);
    ModalDriver driver;
    // Set up before the click, since the message box would otherwise hold the test inside
    // mouseClick() with nobody to close it.
    if (message)
        driver.expectAndClose();
    TAboutBox box(nullptr);
    box.show();
    QTest::mouseClick(box.findChild<ClickableLabel*>("Label7"), Qt::LeftButton);
    // Nothing further may follow the first success. Detached browsers record their calls
    // late, but what was started is known at once.
    QCOMPARE(WebPageOpener::lastAttempts(), tried);
    QTRY_COMPARE(programs.calls(), expectedCalls);
    if (message) {
        QCOMPARE(driver.texts,
                 QStringList{QStringLiteral("Lo siento, no se encontró tu navegador")});
    } else {
        // A page that opened must not be followed by a message.
        QVERIFY(driver.titles.isEmpty());
    }
    QVERIFY(box.isVisible());
}

// The dialog takes no input while the desktop handler starts: a click on OK made meanwhile is
// dropped, neither handled during the wait nor replayed after it.
void TestAboutBox::clicksDuringTheWaitAreDropped() {
    FakePrograms programs;
    // The held program does not finish until release() is called, which keeps the wait open long
    // enough to look at the dialog in the middle of it.
    programs.addHeld(QStringLiteral("xdg-open"), 0);
    TAboutBox box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy finished(&box, &QDialog::finished);
    bool disabled = false;
    bool busy = false;
    // Queued before the click on the credit line, because that click does not return until the
    // handler has started. The timer fires in the events processed during the wait. The results
    // are kept in variables and checked afterwards, when the click is over.
    QTimer::singleShot(0, &box, [&] {
        disabled = !box.isEnabled();
        const QCursor* cursor = QApplication::overrideCursor();
        busy = cursor && cursor->shape() == Qt::WaitCursor;
        auto* ok = box.findChild<QPushButton*>("OKButton");
        // Aimed at the window at the button's place, as a user's click arrives, so that it passes
        // through the dialog's own handling of input.
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(&box, ok->rect().center()));
        // Comes last: once the handler is released the wait can end, and the click on OK would no
        // longer fall within it.
        programs.release(QStringLiteral("xdg-open"));
    });
    QTest::mouseClick(box.findChild<ClickableLabel*>("Label7"), Qt::LeftButton);
    QVERIFY(disabled);
    QVERIFY(busy);
    // Gives a click that was merely put off the chance to arrive; without this the box could look
    // open just because the event was still queued.
    QCoreApplication::processEvents();
    QVERIFY(box.isVisible());
    QCOMPARE(finished.size(), 0);
    // Input and cursor must both be given back after the wait, or the dialog could not be closed.
    QVERIFY(box.isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(programs.calls(), QStringList{"xdg-open|" + TAboutBox::AuthorWebPage});
}

void TestAboutBox::creditLineIsUnderlinedBlue13Pixels() {
    TAboutBox box(nullptr);
    box.show();
    auto* label = box.findChild<QLabel*>("Label7");
    label->ensurePolished();
    QCOMPARE(label->font().pixelSize(), 13);
    // The face drawn, not merely the one asked for.
    QCOMPARE(QFontInfo(label->font()).family(), FontSetup::Sans);
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The underline is painted: one row of blue as wide as most of the text.
    const QImage image = label->grab().toImage();
    // Letters leave gaps between them, so a row that is blue over more than nine tenths of the
    // text's width can only be the underline. Taking the widest row avoids having to know its
    // height.
    int widestBlueRow = 0;
    for (int y = 0; y < image.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
        widestBlueRow = std::max(widestBlueRow, blue);
    }
    QVERIFY2(widestBlueRow > label->fontMetrics().horizontalAdvance(label->text()) * 9 / 10,
             qPrintable(QString::number(widestBlueRow)));
}

void TestAboutBox::enterAndEscapeClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestAboutBox::enterAndEscapeClose() {
    QFETCH(int, key);
    ModalDriver driver;
    // Queued first, as exec() returns only when the dialog closes.
    driver.expect([key](QWidget* modal) { QTest::keyClick(modal, Qt::Key(key)); });
    TAboutBox box(nullptr);
    // Enter gives Rejected just as Esc does, so callers cannot tell the two apart by the result.
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    // Nothing pending shows that the key was sent by the driver and that the box did not close by
    // itself.
    QCOMPARE(driver.pending(), 0);
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
