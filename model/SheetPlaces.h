#pragma once

#include <QList>
#include <QString>

// The folders of sheets the programs offer beside a file dialog, each with the name it shows:
// the library, the class folder set by the school, the "revadiz-ivuvode/hojas" folder under each
// XDG_DATA_DIRS entry (where a package or an administrator adds sheets, say under
// /usr/local/share), and the teachers' own folder.
namespace SheetPlaces {

struct Place {
    QString name;
    QString folder;
    friend bool operator==(const Place&, const Place&) = default;
};

// The folders "Abrir" offers: those that exist, each once, the library first.
QList<Place> forOpening();
// The folders "Guardar hoja" offers: the teachers' own folder, and the class folder when this
// account may write there.
QList<Place> forSaving();
// The "hojas" folders under XDG_DATA_DIRS, existing or not, in the order of the variable.
QStringList sharedFolders();

} // namespace SheetPlaces
