#pragma once

#include <QString>

class QWidget;

// The dialog that chooses a sheet to open. It starts in the folder a sheet was last opened
// from (remembered between runs), or in the library; the library and the teachers' own sheets
// folder are in its side bar; the pictures that go with a sheet are not listed.
namespace SheetDialog {

// The chosen file, or empty when the pupil cancelled.
QString choose(QWidget* parent);
// Where teachers keep sheets of their own: "hojas-propias" in the program's folder of the
// user's data, named apart from the library in the dialog's side bar.
QString teachersFolder();

} // namespace SheetDialog
