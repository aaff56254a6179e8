/*
 * Builds the class table as rows of text, a heading row first and then one row per pupil, and
 * hands them to SpreadsheetCsv to become a file. Whether the table has drawings is decided once
 * for the whole table, so headings and rows get their extra columns together.
 */
#include "results/ClassTableCsv.h"

#include "results/SpreadsheetCsv.h"

QByteArray ClassTableCsv::format(const QList<PupilSummary>& table) {
    // The drawing program's columns, lines right of lines needed, only where there are drawings:
    // a class that never used it gets the table it always had.
    const bool drawings = ClassBook::hasDrawings(table);
    QList<QStringList> lines{{QStringLiteral("Grupo"), QStringLiteral("Alumno"),
                              QStringLiteral("Hojas"), QStringLiteral("Aciertos"),
                              QStringLiteral("Vistas"), QStringLiteral("Porcentaje"),
                              QStringLiteral("Fallo más frecuente")}};
    if (drawings)
        lines[0] << DrawingTotals::headings();
    for (const PupilSummary& pupil : table) {
        const auto share = pupil.percentage();
        const auto mistake = pupil.commonMistake();
        // The order follows the headings above. A missing percentage or mistake leaves an empty
        // field instead of none, so later columns stay in place. Names and labels pass through
        // SpreadsheetCsv::text, while numbers go in as they are.
        lines << QStringList{SpreadsheetCsv::text(pupil.group),
                             SpreadsheetCsv::text(pupil.shownName()),
                             QString::number(pupil.sheets),
                             QString::number(pupil.right),
                             QString::number(pupil.dealt),
                             share ? QString::number(*share) : QString(),
                             mistake ? SpreadsheetCsv::text(Mistakes::label(*mistake)) : QString()};
        if (drawings) {
            for (const DrawingTotals& totals : pupil.drawings)
                lines.last() << totals.text();
        }
    }
    return SpreadsheetCsv::file(lines);
}
