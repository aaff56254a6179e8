/*
 * Writes a correction as one CSV line and reads such a line back. format cleans and quotes the
 * free texts and joins the fields; parse undoes the quoting through splitFields, then checks the
 * date, the counts and the mistake codes, and gives no row if one of them fails. columns, format
 * and parse each spell out the same field order, so a change to one must be made in the others.
 */
#include "model/ResultsRecord.h"

namespace {

constexpr int FixedColumns = 6;
// 6 + 2 * 12 = 30 fields; a row with the run at its end has 31.
constexpr int OldColumns = FixedColumns + 2 * BoardModel::ViewCount;
const QString DateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QString oneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

std::optional<int> number(const QString& field, int low, int high) {
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

const QString ResultsRecord::FileName = QStringLiteral("resultados.csv");

QStringList ResultsRecord::columns() {
    QStringList names{QStringLiteral("fecha"),    QStringLiteral("alumno"),
                      QStringLiteral("grupo"),    QStringLiteral("hoja"),
                      QStringLiteral("aciertos"), QStringLiteral("vistas")};
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        names << QStringLiteral("cuadro_%1").arg(k) << QStringLiteral("fallo_%1").arg(k);
    names << QStringLiteral("corrida");
    return names;
}

QString ResultsRecord::header() {
    return columns().join(QLatin1Char(','));
}

QString ResultsRecord::quoted(const QString& field) {
    // trimmed() gives a shorter text only when blanks stand at an end.
    const bool plain = !field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
                       field.trimmed().size() == field.size();
    if (plain)
        return field;
    QString escaped = field;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString ResultsRecord::format(const ResultsRow& row) {
    QStringList fields{row.when.toString(DateFormat), quoted(oneLine(row.pupil)),
                       quoted(oneLine(row.group)),    quoted(oneLine(row.sheet)),
                       QString::number(row.right),    QString::number(row.dealt)};
    for (int k = 0; k < BoardModel::ViewCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // An empty code stands for a right square; parse reads it back as no mistake.
        fields << QString::number(row.placed[i])
               << (row.mistakes[i] ? Mistakes::code(*row.mistakes[i]) : QString());
    }
    fields << quoted(oneLine(row.run));
    return fields.join(QLatin1Char(','));
}

std::optional<QStringList> ResultsRecord::splitFields(QStringView line) {
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            // Inside quotes a doubled quote gives one quote, and ++i steps over its second half; a
            // single one ends the quoted part, so commas separate fields again.
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += line[++i];
            else
                inQuotes = false;
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // The last field has no comma after it; even an empty line gives one empty field.
    fields << field;
    return fields;
}

std::optional<ResultsRow> ResultsRecord::parse(QStringView line) {
    const auto fields = splitFields(line);
    if (!fields || fields->size() < OldColumns || fields->size() > OldColumns + 1)
        return std::nullopt;
    ResultsRow row;
    row.when = QDateTime::fromString(fields->at(0), DateFormat);
    const auto right = number(fields->at(4), 0, BoardModel::ViewCount);
    const auto dealt = number(fields->at(5), 0, BoardModel::ViewCount);
    // The header row is refused here, as "fecha" is no date. 3 right of 2 dealt is refused too,
    // but 3 of 0 passes.
    if (!row.when.isValid() || !right || !dealt || (*dealt > 0 && *right > *dealt))
        return std::nullopt;
    row.pupil = fields->at(1);
    row.group = fields->at(2);
    row.sheet = fields->at(3);
    row.right = *right;
    row.dealt = *dealt;
    for (int k = 0; k < BoardModel::ViewCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The first panel takes fields 6 and 7, the last one 28 and 29.
        const auto placed = number(fields->at(FixedColumns + 2 * k), 0, BoardModel::ViewCount);
        const QString& code = fields->at(FixedColumns + 2 * k + 1);
        const auto mistake = Mistakes::fromCode(code);
        // An unknown code refuses the whole row, since it would otherwise read as a right square.
        if (!placed || (!code.isEmpty() && !mistake))
            return std::nullopt;
        row.placed[i] = *placed;
        row.mistakes[i] = mistake;
    }
    if (fields->size() > OldColumns)
        row.run = fields->at(OldColumns);
    return row;
}
