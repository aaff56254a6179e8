/*
 * Turns one corrected drawing exercise into a line of CSV and back. The order of columns is the
 * contract: format writes its fields in that order and parse reads them by position, so a change
 * to one has to be made in all three. Quoting and splitting are left to ResultsRecord, while parse
 * adds the checks on count, date, numbers and kind.
 */
#include "model/DrawingRecord.h"

#include "model/ResultsRecord.h"

namespace {

// Goes down to whole seconds, so a time with milliseconds does not come back equal.
const QString DrawingDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// More lines than any view of a model of 8 x 8 x 8 cells can have.
constexpr int MostLines = 100000;

// Line breaks become spaces before quoting, so that a row stays on one line and parse can take it
// line by line.
QString drawingField(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return ResultsRecord::quoted(text);
}

// Both limits are included; text that is not a whole number gives nothing, as does a number
// outside them.
std::optional<int> boundedNumber(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

} // namespace

const QString DrawingRecord::FileName = QStringLiteral("croquis.csv");

QStringList DrawingRecord::kinds() {
    return {QStringLiteral("vista-que-falta"), QStringLiteral("tres-vistas"),
            QStringLiteral("lineas-que-faltan")};
}

QStringList DrawingRecord::columns() {
    return {QStringLiteral("fecha"),     QStringLiteral("alumno"),      QStringLiteral("grupo"),
            QStringLiteral("ejercicio"), QStringLiteral("modelo"),      QStringLiteral("vistas"),
            QStringLiteral("sistema"),   QStringLiteral("lineas_bien"), QStringLiteral("lineas"),
            QStringLiteral("intento"),   QStringLiteral("corrida")};
}

QString DrawingRecord::header() {
    return columns().join(QLatin1Char(','));
}

QString DrawingRecord::format(const DrawingRow& row) {
    return QStringList{row.when.toString(DrawingDateFormat),
                       drawingField(row.pupil),
                       drawingField(row.group),
                       drawingField(row.kind),
                       drawingField(row.model),
                       drawingField(row.views),
                       drawingField(row.system),
                       QString::number(row.linesRight),
                       QString::number(row.linesNeeded),
                       QString::number(row.tries),
                       drawingField(row.run)}
        .join(QLatin1Char(','));
}

// All or nothing: one bad field refuses the whole line, and a header line fails at its date.
std::optional<DrawingRow> DrawingRecord::parse(QStringView line) {
    const auto fields = ResultsRecord::splitFields(line);
    if (!fields || fields->size() != columns().size())
        return std::nullopt;
    DrawingRow row;
    row.when = QDateTime::fromString(fields->at(0), DrawingDateFormat);
    // Read before the right lines, whose upper limit it is: 7 of 9 passes, 10 of 9 does not. If it
    // is missing, the limit falls to 0 and the row is refused below in any case.
    const auto needed = boundedNumber(fields->at(8), 0, MostLines);
    const auto right = boundedNumber(fields->at(7), 0, needed.value_or(0));
    const auto tries = boundedNumber(fields->at(9), 1, 2);
    if (!row.when.isValid() || !needed || !right || !tries || !kinds().contains(fields->at(3)))
        return std::nullopt;
    row.pupil = fields->at(1);
    row.group = fields->at(2);
    row.kind = fields->at(3);
    row.model = fields->at(4);
    row.views = fields->at(5);
    row.system = fields->at(6);
    row.linesRight = *right;
    row.linesNeeded = *needed;
    row.tries = *tries;
    row.run = fields->at(10);
    return row;
}
