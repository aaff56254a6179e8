/*
 * Fills the side bar of a Qt file dialog with named sheet folders and adds a catalogue link below
 * its controls. The folder addresses go in first; the entries the dialog makes from them are then
 * found again by address and given their names, and a connection to the side bar's model repeats
 * this whenever an entry changes. The link is independent of the side bar and needs only the
 * dialog's grid layout.
 */
#include "platform/SidebarPlaces.h"

#include "model/SheetFiles.h"
#include "platform/WebPageOpener.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QUrl>

namespace {

// The role under which the side bar's model keeps each entry's address.
constexpr int kUrlRole = Qt::UserRole + 1;

// Matches by address and not by row, so entries may stand in any order and one without a place,
// such as the home folder, keeps the dialog's own name.
void rename(QAbstractItemModel* model, const QList<SheetPlaces::Place>& places) {
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString folder = index.data(kUrlRole).toUrl().toLocalFile();
        for (const SheetPlaces::Place& place : places) {
            // Compared first, as every change of a name is announced and comes back here.
            if (place.folder == folder && index.data().toString() != place.name)
                model->setData(index, place.name);
        }
    }
}

} // namespace

namespace SidebarPlaces {

void apply(QFileDialog& dialog, const QList<SheetPlaces::Place>& places) {
    QList<QUrl> urls;
    for (const SheetPlaces::Place& place : places)
        urls << QUrl::fromLocalFile(place.folder);
    urls << QUrl::fromLocalFile(QDir::homePath());
    dialog.setSidebarUrls(urls);
    // Qt's widget dialog gives its side bar this object name. Without that child the folders stay
    // set, but under the dialog's names.
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model())
        return;
    QAbstractItemModel* model = sidebar->model();
    rename(model, places);
    // Wide enough for the names, which would otherwise end in "…".
    int widest = 0;
    for (const SheetPlaces::Place& place : places)
        widest = qMax(widest, sidebar->fontMetrics().horizontalAdvance(place.name));
    constexpr int kIconAndMargins = 64;
    sidebar->setMinimumWidth(widest + kIconAndMargins);
    // The dialog names an entry again whenever it learns more about its folder.
    QObject::connect(model, &QAbstractItemModel::dataChanged, sidebar,
                     [model, places] { rename(model, places); });
}

void addCatalogueLink(QFileDialog& dialog) {
    const QString library = SheetFiles::libraryFolder();
    const QString catalogue = library + QStringLiteral("/catalogo.html");
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (library.isEmpty() || !QFileInfo::exists(catalogue) || !layout)
        return;
    const QString url = QUrl::fromLocalFile(catalogue).toString();
    // One arg() call fills both markers, so a percent code in the address cannot be taken for the
    // second marker.
    auto* link = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(url.toHtmlEscaped(), QCoreApplication::translate(
                                          "SidebarPlaces", "Catálogo de la biblioteca de hojas")),
        &dialog);
    link->setObjectName(QStringLiteral("catalogueLink"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(link, &QLabel::linkActivated, link,
                     [](const QString& target) { WebPageOpener::open(target); });
    // The row count is the first free row, and a column span of -1 reaches the grid's right edge.
    layout->addWidget(link, layout->rowCount(), 0, 1, -1);
}

} // namespace SidebarPlaces
