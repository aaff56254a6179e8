#pragma once

#include <QString>

// What is at a path before it is opened: opening a named pipe waits until someone writes to
// it, and a device may never end.
namespace FileKind {

// Why something that is there is not a file to read, as a sentence. Empty for a regular file,
// and for nothing at all, which the open reports.
QString notARegularFile(const QString& path);
// The same reason as a clause to follow a colon: "es una carpeta, no un archivo".
QString asClause(const QString& sentence);

} // namespace FileKind
