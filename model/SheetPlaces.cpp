#include "model/SheetPlaces.h"

#include "model/SchoolSettings.h"
#include "model/SheetFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

SheetPlaces::Place classPlace() {
    return {QCoreApplication::translate("SheetPlaces", "Hojas de la clase"),
            SchoolSettings::classFolder()};
}

SheetPlaces::Place teachersPlace() {
    return {QCoreApplication::translate("SheetPlaces", "Hojas propias"),
            SheetFiles::teachersFolder()};
}

// Adds a folder that exists and is not there yet under another name or path.
void addExisting(QList<SheetPlaces::Place>& places, const SheetPlaces::Place& place) {
    const QFileInfo info(place.folder);
    if (place.folder.isEmpty() || !info.isDir())
        return;
    const QString canonical = info.canonicalFilePath();
    for (const SheetPlaces::Place& known : places) {
        if (QFileInfo(known.folder).canonicalFilePath() == canonical)
            return;
    }
    places.append({place.name, canonical});
}

} // namespace

namespace SheetPlaces {

QStringList sharedFolders() {
    // The first location is the user's own data folder: only the system's ones are shared.
    QStringList folders;
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (qsizetype i = 1; i < data.size(); ++i)
        folders << data[i] + QStringLiteral("/revadiz-ivuvode/hojas");
    return folders;
}

QList<Place> forOpening() {
    QList<Place> places;
    addExisting(places, {QCoreApplication::translate("SheetPlaces", "Biblioteca"),
                         SheetFiles::libraryFolder()});
    addExisting(places, classPlace());
    for (const QString& folder : sharedFolders()) {
        const QString under = QFileInfo(QFileInfo(folder).path()).path();
        //: %1 is a folder of the system's data, such as /usr/local/share
        const QString name = QCoreApplication::translate("SheetPlaces", "Hojas de %1").arg(under);
        addExisting(places, {name, folder});
    }
    addExisting(places, teachersPlace());
    return places;
}

QList<Place> forSaving() {
    QList<Place> places;
    addExisting(places, teachersPlace());
    const Place shared = classPlace();
    if (QFileInfo(shared.folder).isWritable())
        addExisting(places, shared);
    return places;
}

} // namespace SheetPlaces
