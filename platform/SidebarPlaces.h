#pragma once

#include "model/SheetPlaces.h"

#include <QList>

class QFileDialog;

// The side bar of a file dialog (ours, not the desktop's) with folders of sheets under their own
// names: the dialog would show each folder's last name, and several are called "hojas".
namespace SidebarPlaces {

// Puts the places, then the home folder, in the dialog's side bar.
void apply(QFileDialog& dialog, const QList<SheetPlaces::Place>& places);
// Adds a link under the dialog's controls that opens the library's printable catalogue in the
// browser; nothing when the library has none.
void addCatalogueLink(QFileDialog& dialog);

} // namespace SidebarPlaces
