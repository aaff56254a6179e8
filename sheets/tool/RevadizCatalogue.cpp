// revadiz-catalogue: the printable catalogue of the library of sheets, made at build time. One
// page, one line per sheet (its level, name, title and picture A), the pictures inside the page,
// so that it can be opened or printed anywhere.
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

const char* kHead = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<title>Revadiz Ivuvode: catálogo de hojas</title>
<style>
body { font-family: sans-serif; margin: 1em; }
h1 { font-size: 1.3em; margin: 0 0 0.3em; }
table { border-collapse: collapse; }
th, td { text-align: left; padding: 2px 10px; border-bottom: 1px solid #ccc; }
th.nivel { background: #eee; }
img { display: block; width: auto; height: 97px; }
@page { size: A4; margin: 10mm; }
@media print {
  body { margin: 0; font-size: 8pt; }
  h1 { font-size: 11pt; }
  th, td { padding: 0 6px; }
  img { height: 7mm; }
  tr { break-inside: avoid; }
}
</style>
</head>
<body>
<h1>Revadiz Ivuvode: catálogo de hojas</h1>
<table>
<thead><tr><th>Nivel</th><th>Hoja</th><th>Título</th><th>Dibujo A</th></tr></thead>
<tbody>
)";

const char* kTail = "</tbody>\n</table>\n</body>\n</html>\n";

// Declared as never returning, so titleOf() can end in a catch block without a return value.
// main() catches the exception, prints its message and exits with 1.
[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString titleOf(const QString& modelPath) {
    QFile file(modelPath);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: no se puede leer: %2").arg(modelPath, file.errorString()));
    try {
        // A model file may hold several objects; the first one's title stands for the whole sheet.
        const QString title =
            SolidModel::parseObjects(QString::fromUtf8(file.readAll())).front().title();
        return title.isEmpty() ? QStringLiteral("(sin título)") : title;
    } catch (const ModelError& error) {
        // A parse error carries no path of its own here, so it is thrown again with the model's
        // path in front.
        fail(QStringLiteral("%1: %2").arg(modelPath, error.describe()));
    }
}

QString pngDataUri(const QString& picturePath) {
    const QImage picture(picturePath);
    // QImage reports a missing or undecodable file only as a null image, so this test is what
    // stops the catalogue from getting an empty picture.
    if (picture.isNull())
        fail(QStringLiteral("%1: no se puede leer el dibujo").arg(picturePath));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded again as PNG whatever the source format, to match the media type declared in the URI
    // below.
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QString catalogue(const QDir& models, const QDir& sheets) {
    std::vector<SheetIndex::Entry> entries = SheetIndex::read(models.path());
    // Sorting brings each level's entries together, which the headings below depend on; being
    // stable, it keeps the index's order within a level.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.level < b.level; });
    QString html = QString::fromUtf8(kHead);
    int level = 0;
    for (const SheetIndex::Entry& entry : entries) {
        // A heading goes in whenever the level changes: levels 1, 1, 2 give one before the first
        // entry and one before the third.
        if (entry.level != level) {
            level = entry.level;
            html += QStringLiteral("<tr><th class=\"nivel\" colspan=\"4\">Nivel %1: %2</th></tr>\n")
                        .arg(level)
                        .arg(SheetIndex::levelName(level));
        }
        const QString title = titleOf(models.filePath(entry.name + QStringLiteral(".txt")));
        // The level is filled in first, then the other three in a single call, so a title that
        // happens to contain "%4" is not taken for a placeholder. Escaping also covers double
        // quotes, which the title needs inside the alt attribute.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td><img src=\"%4\" "
                               "alt=\"Dibujo A de %3\"></td></tr>\n")
                    .arg(level)
                    .arg(entry.name.toHtmlEscaped(), title.toHtmlEscaped(),
                         pngDataUri(sheets.filePath(entry.name + QStringLiteral("A.bmp"))));
    }
    return html + QString::fromUtf8(kTail);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so four means the three that the usage
    // line lists.
    if (args.size() != 4) {
        std::fputs("uso: revadiz-catalogue CARPETA_MODELOS CARPETA_HOJAS CATALOGO.html\n", stderr);
        return 2;
    }
    try {
        // The whole page is built before the write starts, so an unreadable model or picture ends
        // the run without touching the output file.
        SafeFile::write(args[3], catalogue(QDir(args[1]), QDir(args[2])).toUtf8());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
