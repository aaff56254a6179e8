#pragma once

#include <QString>

// Where the program finds and keeps its files.
namespace SheetFiles {

// result.txt in the home folder, where "Enviar" writes the report.
QString resultsFilePath();
// The programs' folder of the user's data, ~/.local/share/revadiz-ivuvode: the teachers' own
// sheets and the results record.
QString userDataFolder();
// The results record, resultados.csv, in that folder.
QString recordFilePath();
// Where "Enviar" puts what the mail of one run carries: "envio/RUN" in that folder.
QString outgoingFolder(const QString& run);
// The folder of the sheets that come with the program, installed or in the build tree; empty
// when there is none.
QString libraryFolder();
// The teachers' guide as a web page, installed or in the build tree; the installed place when
// neither exists.
QString teachersGuide();
// Where teachers keep sheets of their own: "hojas-propias" in the program's folder of the
// user's data, shared by the pupil's program and the editor.
QString teachersFolder();
// A file or folder of the program's data: the installed one, given relative to the program's
// folder, else the one of that name beside the program in the build tree; the installed path
// when neither exists.
QString besideProgram(const QString& installed, const QString& inBuildTree);
// A sheet's companion picture: the sheet's name less its last four characters (".bmp"), then
// the letter and ".bmp". Names shorter than four characters lose what they have.
QString companionPath(const QString& sheetPath, char letter);

} // namespace SheetFiles
