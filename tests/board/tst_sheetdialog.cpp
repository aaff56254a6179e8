/*
 * Opens the sheet dialog through the board's button and looks at it from inside while it is up.
 * The driver runs a queued function on the modal dialog; that function reads the folder, the list
 * or the side bar and must close the dialog, or the click never returns. Each test works on small
 * files in its own temporary folder.
 */
#include "board/PruZovoZad.h"
#include "board/SheetDialog.h"

#include "BoardFixture.h"
#include "SheetImages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Shows the folder in the dialog, waits until at least atLeast entries are listed and returns
// their names sorted. The side bar's folders are added to sidebar if one is given.
QStringList listedByTheDialog(BoardFixture& board, const QString& folder, int atLeast,
                              QStringList* sidebar = nullptr) {
    QStringList listed;
    // Capturing by reference works because the function runs during the click below, while these
    // variables are still alive.
    board.driver().expect([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        for (const QUrl& url : dialog->sidebarUrls()) {
            if (sidebar)
                *sidebar << url.toLocalFile();
        }
        dialog->setDirectory(folder);
        // "listView" is the object name inside Qt's own file dialog, so this needs that dialog and
        // not the platform's. The folder is read in the background, hence the wait of up to 3
        // seconds; if it runs out, the short list fails the caller's comparison.
        auto* view = modal->findChild<QListView*>(QStringLiteral("listView"));
        (void)QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= atLeast; },
                              3000);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        ModalDriver::close(modal);
    });
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
    // Makes the result independent of the order in the view. Capitals sort before small letters,
    // so "UPPER.BMP" comes before "lower.bmp".
    listed.sort();
    return listed;
}

} // namespace

// The dialog of "&Abrir": what it lists, where it starts, what its side bar holds.
class TestSheetDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dialogListsSheetsInAnyCase();
    void dialogStartsInTheSheetsFolder();
    void dialogHidesTheCompanionsOfASheet();
    void dialogStartsWhereTheLastSheetWasOpened();

private:
    void open(BoardFixture& board, const QString& path);
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSheetDialog::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestSheetDialog::open(BoardFixture& board, const QString& path) {
    board.driver().expect(ModalDriver::chooseFile(path));
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
}

void TestSheetDialog::dialogListsSheetsInAnyCase() {
    // All four are saved as BMP data, so other.png can be left out only because of its name.
    for (const char* name : {"lower.bmp", "UPPER.BMP", "Mixed.Bmp", "other.png"})
        QVERIFY(solid(QSize(4, 4), qRgb(0, 0, 0)).save(dir_->filePath(name), "BMP"));
    BoardFixture board;
    QCOMPARE(listedByTheDialog(board, dir_->path(), 3),
             QStringList({"Mixed.Bmp", "UPPER.BMP", "lower.bmp"}));
}

void TestSheetDialog::dialogStartsInTheSheetsFolder() {
    // A sheets folder made beside the program, as the build makes one beside the executable.
    const QString folder = QCoreApplication::applicationDirPath() + "/hojas";
    QVERIFY(QDir().mkpath(folder));
    // Taken while the folder exists, as canonicalPath() is empty for a missing one.
    const QString expected = QDir(folder).canonicalPath();
    BoardFixture board;
    QString shownFolder;
    board.driver().expect([&](QWidget* modal) {
        shownFolder = qobject_cast<QFileDialog*>(modal)->directory().canonicalPath();
        ModalDriver::close(modal);
    });
    QTest::mouseClick(board.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
    // Done before the comparison, which would leave the test on failure and the folder behind.
    QDir(folder).removeRecursively();
    QCOMPARE(shownFolder, expected);
}

void TestSheetDialog::dialogHidesTheCompanionsOfASheet() {
    // Three of the seven must vanish: piezaA and piezaB beside pieza, and casaA beside casa,
    // although the endings differ in case. sueltaA has no suelta beside it, and lamina ends in a
    // small a.
    for (const char* name : {"pieza.bmp", "piezaA.bmp", "piezaB.BMP", "casa.BMP", "casaA.bmp",
                             "sueltaA.bmp", "lamina.bmp"})
        QVERIFY(solid(QSize(4, 4), qRgb(0, 0, 0)).save(dir_->filePath(name), "BMP"));
    BoardFixture board;
    QStringList sidebar;
    // A picture without its sheet stays: it may be a sheet whose name ends in A.
    QCOMPARE(listedByTheDialog(board, dir_->path(), 4, &sidebar),
             QStringList({"casa.BMP", "lamina.bmp", "pieza.bmp", "sueltaA.bmp"}));
    QVERIFY(sidebar.contains(SheetDialog::teachersFolder()));
    // The side bar entry must lead to a folder that is really there.
    QVERIFY(QFileInfo(SheetDialog::teachersFolder()).isDir());
}

void TestSheetDialog::dialogStartsWhereTheLastSheetWasOpened() {
    const QString path = dir_->filePath("hoja.bmp");
    // A proper sheet this time, not a plain square, since the board has to open it.
    QVERIFY(sheetImage().save(path, "BMP"));
    QString shownFolder;
    {
        BoardFixture board;
        open(board, path);
    }
    // Remembered between runs: a new window starts in that folder.
    {
        // Keeps the settings the first board left, which hold the folder under test.
        BoardFixture next(BoardFixture::KeepSettings);
        next.driver().expect([&](QWidget* modal) {
            shownFolder = qobject_cast<QFileDialog*>(modal)->directory().canonicalPath();
            ModalDriver::close(modal);
        });
        QTest::mouseClick(next.form().findChild<QPushButton*>("Open"), Qt::LeftButton);
    }
    // Both sides are made canonical, because the temporary folder may be reached through a
    // symbolic link.
    QCOMPARE(shownFolder, QDir(dir_->path()).canonicalPath());
}

QTEST_MAIN(TestSheetDialog)
#include "tst_sheetdialog.moc"
