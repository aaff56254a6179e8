#pragma once

#include <QString>

class QWidget;

// The dialog that chooses a sheet to open. It starts in the folder a sheet was last opened
// from (remembered between runs), or in the library; the library, the class folder, the shared
// folders of sheets and the teachers' own folder are in its side bar by name, with a link to the
// library's catalogue below; the pictures that go with a sheet are not listed.
namespace SheetDialog {

// The chosen file, or empty when the pupil cancelled.
QString choose(QWidget* parent);
// Where teachers keep sheets of their own: "hojas-propias" in the program's folder of the
// user's data, named apart from the library in the dialog's side bar.
QString teachersFolder();

} // namespace SheetDialog
