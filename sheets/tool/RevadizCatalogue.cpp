// revadiz-catalogue: the printable catalogue of the library of sheets, made at build time. One
// page with a heading for each level and a row per sheet (its name, title and both pictures, a
// row never cut by a page break), the pictures inside the page, so that it can be opened or
// printed anywhere.
//   revadiz-catalogue MODELS_FOLDER SHEETS_FOLDER CATALOGUE.html
#include "platform/SafeFile.h"
#include "sheets/ModelError.h"
#include "sheets/SheetIndex.h"
#include "sheets/SolidModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Pictures get a fixed height, 97px on screen and 25mm on paper, and their width follows. In
// print, a level's heading stays with its table, and the header group repeats on each page the
// table runs over. The break rules are given under both their newer and older property names, so a
// browser that knows either one obeys them.
const char* kHead = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<title>Revadiz Ivuvode: catálogo de hojas</title>
<style>
body { font-family: sans-serif; margin: 1em; }
h1 { font-size: 1.3em; margin: 0 0 0.3em; }
h2 { font-size: 1.1em; margin: 1em 0 0.3em; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; vertical-align: middle; padding: 2px 8px; border-bottom: 1px solid #ccc; }
td.hoja { white-space: nowrap; }
img { display: block; width: auto; height: 97px; }
@page { size: A4; margin: 12mm 10mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  h1 { font-size: 13pt; }
  h2 { font-size: 11pt; break-after: avoid; page-break-after: avoid; }
  th, td { padding: 1mm 2mm; }
  img { height: 25mm; }
  tr, thead { break-inside: avoid; page-break-inside: avoid; }
  thead { display: table-header-group; }
}
</style>
</head>
<body>
<h1>Revadiz Ivuvode: catálogo de hojas</h1>
)";

const char* kTableHead = "<table>\n<thead><tr><th>Hoja</th><th>Título</th><th>Dibujo A (sistema "
                         "europeo)</th><th>Dibujo B (sistema americano)</th></tr></thead>\n"
                         "<tbody>\n";
const char* kTableTail = "</tbody>\n</table>\n";
const char* kTail = "</body>\n</html>\n";

// The exception ends up in main, which prints its message and returns 1. Being [[noreturn]], this
// lets titleOf end in its catch block without returning a value.
[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString titleOf(const QString& modelPath) {
    QFile file(modelPath);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: no se puede leer: %2").arg(modelPath, file.errorString()));
    // The title is taken from the first object in the file. A ModelError is raised again through
    // fail with the path in front, so the message tells which model is at fault.
    try {
        const QString title =
            SolidModel::parseObjects(QString::fromUtf8(file.readAll())).front().title();
        return title.isEmpty() ? QStringLiteral("(sin título)") : title;
    } catch (const ModelError& error) {
        fail(QStringLiteral("%1: %2").arg(modelPath, error.describe()));
    }
}

// The picture is decoded and encoded again as PNG, then put into the address as base64 text. One
// that can't be loaded ends the run instead of leaving an empty cell.
QString pngDataUri(const QString& picturePath) {
    const QImage picture(picturePath);
    if (picture.isNull())
        fail(QStringLiteral("%1: no se puede leer el dibujo").arg(picturePath));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QString pictureCell(const QDir& sheets, const QString& name, const QString& letter,
                    const QString& title) {
    // All three values go into one arg call, which replaces them in a single pass, so a title that
    // contains %1 is kept as it is.
    return QStringLiteral("<td><img src=\"%1\" alt=\"Dibujo %2 de %3\"></td>")
        .arg(pngDataUri(sheets.filePath(name + letter + QStringLiteral(".bmp"))), letter,
             title.toHtmlEscaped());
}

// A heading for each level and under it a table, one row per sheet with both its pictures.
QString catalogue(const QDir& models, const QDir& sheets) {
    std::vector<SheetIndex::Entry> entries = SheetIndex::read(models.path());
    // The sort is stable, so sheets of one level keep the order the index gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.level < b.level; });
    QString html = QString::fromUtf8(kHead);
    // 0 means that no table is open yet, so an entry's own level must not be 0. For levels 1, 1, 2
    // the first entry opens a table, the third closes it and opens another, and the check after
    // the loop closes that one.
    int level = 0;
    for (const SheetIndex::Entry& entry : entries) {
        if (entry.level != level) {
            if (level != 0)
                html += QString::fromUtf8(kTableTail);
            level = entry.level;
            html += QStringLiteral("<h2>Nivel %1: %2</h2>\n")
                        .arg(level)
                        .arg(SheetIndex::levelName(level).toHtmlEscaped()) +
                    QString::fromUtf8(kTableHead);
        }
        const QString title = titleOf(models.filePath(entry.name + QStringLiteral(".txt")));
        html += QStringLiteral("<tr><td class=\"hoja\">%1</td><td>%2</td>%3%4</tr>\n")
                    .arg(entry.name.toHtmlEscaped(), title.toHtmlEscaped(),
                         pictureCell(sheets, entry.name, QStringLiteral("A"), title),
                         pictureCell(sheets, entry.name, QStringLiteral("B"), title));
    }
    // Without entries no table was opened, and the page is just its head and tail.
    if (level != 0)
        html += QString::fromUtf8(kTableTail);
    return html + QString::fromUtf8(kTail);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program's own name counts as the first of the four.
    if (args.size() != 4) {
        std::fputs("uso: revadiz-catalogue CARPETA_MODELOS CARPETA_HOJAS CATALOGO.html\n", stderr);
        return 2;
    }
    try {
        // The whole page is built before write is called, so a fault in a model or picture is
        // reported without the output file being touched.
        SafeFile::write(args[3], catalogue(QDir(args[1]), QDir(args[2])).toUtf8());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
