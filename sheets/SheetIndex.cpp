/*
 * Reads the list of sheets and levels kept in a library folder, and gives the levels their Spanish
 * names. Reading takes the file line by line through a strict parser, then checks the list against
 * the folder both ways, so that entries and models match one to one. The first fault met ends it
 * with a std::runtime_error naming the file and, where it can, the line; no partial list comes
 * back.
 */
#include "SheetIndex.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

SheetIndex::Entry entryOf(const QString& line, int number, const QString& path) {
    const QStringList fields = line.split(QLatin1Char(','));
    bool ok = false;
    // ok turns true only if toInt runs and succeeds, so a line without exactly two fields fails
    // the test below just as a level that is no number does.
    const int level = fields.size() == 2 ? fields[1].trimmed().toInt(&ok) : 0;
    if (!ok || level < 1 || level > SheetIndex::Levels || fields[0].trimmed().isEmpty())
        fail(QStringLiteral("%1, línea %2: se espera «hoja,nivel» con un nivel del 1 al %3")
                 .arg(path)
                 .arg(number)
                 .arg(SheetIndex::Levels));
    return {fields[0].trimmed(), level};
}

} // namespace

QString SheetIndex::levelName(int level) {
    switch (level) {
    case 1:
        return QStringLiteral("Bloques sencillos");
    case 2:
        return QStringLiteral("Entrantes y escalones");
    case 3:
        return QStringLiteral("Pendientes en todas las direcciones");
    case 4:
        return QStringLiteral("Detalles ocultos");
    case 5:
        return QStringLiteral("Superficies curvas");
    // Level 6, and with it any number outside 1 to 6, which read never lets through.
    default:
        return QStringLiteral("Piezas de revolución");
    }
}

std::vector<SheetIndex::Entry> SheetIndex::read(const QString& folder) {
    const QDir dir(folder);
    const QString path = dir.filePath(fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("%1: no se puede leer: %2").arg(path, file.errorString()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.value(0).trimmed() != QStringLiteral("hoja,nivel"))
        fail(QStringLiteral("%1, línea 1: se espera «hoja,nivel»").arg(path));
    std::vector<Entry> entries;
    QSet<QString> named;
    // The header is i = 0, so i + 1 is the line as an editor counts it. Blank lines are skipped
    // but still counted.
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        entries.push_back(entryOf(lines[i], i + 1, path));
        if (named.contains(entries.back().name))
            fail(QStringLiteral("%1, línea %2: «%3» ya tiene nivel")
                     .arg(path)
                     .arg(i + 1)
                     .arg(entries.back().name));
        named.insert(entries.back().name);
        if (!dir.exists(entries.back().name + QStringLiteral(".txt")))
            fail(QStringLiteral("%1, línea %2: no hay modelo %3.txt")
                     .arg(path)
                     .arg(i + 1)
                     .arg(entries.back().name));
    }
    // Needs the complete set of names, hence after the loop. chopped(4) takes off the ".txt", so
    // "cubo.txt" is looked up as "cubo".
    for (const QString& model : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        if (!named.contains(model.chopped(4)))
            fail(QStringLiteral("%1: falta el nivel de %2").arg(path, model));
    }
    return entries;
}
