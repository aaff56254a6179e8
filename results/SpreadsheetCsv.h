#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Files for a spreadsheet to open as they are: UTF-8 after a byte-order mark (LibreOffice's
// import and Excel take the mark to choose UTF-8; without it both fall back to a single-byte set
// and garble accents), comma-separated, CR LF line ends, one header line.
namespace SpreadsheetCsv {

// A text cell. A text that a spreadsheet would take as a formula or a number sign (first
// character =, +, -, @, tab or carriage return) gets an apostrophe before it, the spreadsheets'
// own mark of text; a field that holds a separator of any common import setting (comma,
// semicolon, tab), a quote, a line break or blanks at either end is quoted as RFC 4180 says.
QString text(const QString& field);
QByteArray file(const QList<QStringList>& lines);

} // namespace SpreadsheetCsv
