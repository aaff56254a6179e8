/*
 * Makes the cells and the bytes of a comma-separated file. text() guards and quotes one cell,
 * while file() only joins cells, so a text has to go through text() before it is put in a line.
 */
#include "results/SpreadsheetCsv.h"

namespace {

bool startsFormula(const QString& field) {
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !field.isEmpty() && starts.contains(field.front());
}

bool needsQuotes(const QString& field) {
    for (const QChar c : field)
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"') ||
            c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return field.trimmed().size() != field.size();
}

} // namespace

QString SpreadsheetCsv::text(const QString& field) {
    // The apostrophe goes in before the quotes, so that it stays inside them: =A1;B1 becomes
    // "'=A1;B1".
    const QString guarded = startsFormula(field) ? QLatin1Char('\'') + field : field;
    if (!needsQuotes(guarded))
        return guarded;
    QString escaped = guarded;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QByteArray SpreadsheetCsv::file(const QList<QStringList>& lines) {
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& line : lines)
        bytes += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
    return bytes;
}
