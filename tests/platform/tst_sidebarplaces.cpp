#include "platform/SidebarPlaces.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

// Folders of sheets in a file dialog's side bar under their own names, which the dialog keeps as
// it learns about the folders.
class TestSidebarPlaces : public QObject {
    Q_OBJECT

private slots:
    void placesShowByName();
};

void TestSidebarPlaces::placesShowByName() {
    QTemporaryDir dir;
    const QList<SheetPlaces::Place> places{
        {QStringLiteral("Hojas de la clase"), dir.filePath("clase/hojas")},
        {QStringLiteral("Hojas de /usr/local/share"), dir.filePath("local/revadiz-ivuvode/hojas")},
    };
    for (const SheetPlaces::Place& place : places)
        QVERIFY(QDir().mkpath(place.folder));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    SidebarPlaces::apply(dialog, places);
    dialog.setDirectory(places[0].folder);
    dialog.show();
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    QVERIFY(sidebar);
    const QAbstractItemModel* model = sidebar->model();
    QCOMPARE(model->rowCount(), 3);
    // The file system model fills in the folders' details late and the side bar renames them.
    QTest::qWait(200);
    QCOMPARE(model->index(0, 0).data().toString(), places[0].name);
    QCOMPARE(model->index(1, 0).data().toString(), places[1].name);
    QCOMPARE(model->index(2, 0).data().toString(), QDir::home().dirName());
    QCOMPARE(dialog.sidebarUrls().value(1), QUrl::fromLocalFile(places[1].folder));
}

QTEST_MAIN(TestSidebarPlaces)
#include "tst_sidebarplaces.moc"
