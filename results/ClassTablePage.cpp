/*
 * Builds the page as one string, from the head with its style through the summary sentence and the
 * table to the chart of mistakes, and encodes it at the end. Small helpers make the cells and
 * rows, and text from pupils is escaped before it reaches a cell. The summary is plain text that
 * can also be used outside the page, so the page escapes it itself.
 */
#include "results/ClassTablePage.h"

#include "results/MistakeChart.h"

#include <QStringList>

namespace {

// The cell helpers below rely on two of these classes: "n" aligns numbers to the right and "sin"
// greys out what stands in for a missing value.
const QString Style =
    QStringLiteral("body{font-family:sans-serif;margin:2em;color:#222;background:#fff}"
                   "h1{font-size:1.6em}h2{font-size:1.25em;margin-top:2em}"
                   "table{border-collapse:collapse}"
                   "th,td{border:1px solid #b8c4c8;padding:.3em .7em;text-align:left}"
                   "th{background:#adc8cb}td.n{text-align:right}"
                   "tbody tr:nth-child(even){background:#f1f5f6}"
                   ".sin{color:#777;font-style:italic}"
                   "@media print{body{margin:0}tbody tr:nth-child(even){background:none}}");

// Only 1 takes the singular, so zero reads "0 alumnos".
QString plural(qint64 count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The text goes in as HTML, so callers escape it first. Class and text are filled in by a single
// arg() call, which leaves a "%1" inside the text alone; two chained calls would replace it.
QString cell(const QString& text, const QString& cssClass = {}) {
    return cssClass.isEmpty() ? QStringLiteral("<td>%1</td>").arg(text)
                              : QStringLiteral("<td class=\"%1\">%2</td>").arg(cssClass, text);
}

// The name is escaped here, but the replacement text is not and must arrive as HTML.
QString nameCell(const QString& name, const QString& missing) {
    return name.isEmpty() ? cell(missing, QStringLiteral("sin")) : cell(name.toHtmlEscaped());
}

// A kind of drawing without exercises gets a dash, yet still its own cell, to keep the row in line
// with the headings.
QString drawingCells(const PupilSummary& pupil) {
    QString cells;
    for (const DrawingTotals& totals : pupil.drawings)
        cells += totals.exercises == 0 ? cell(QStringLiteral("—"), QStringLiteral("sin"))
                                       : cell(totals.text(), QStringLiteral("n"));
    return cells;
}

// The cells must keep the order of the headings in html. The shown name serves only as the greyed
// replacement when the pupil's own name is empty, and a missing percentage or mistake becomes a
// dash.
QString row(const PupilSummary& pupil, bool drawings) {
    const auto share = pupil.percentage();
    const auto mistake = pupil.commonMistake();
    const QString number = QStringLiteral("n");
    return QStringLiteral("<tr>") + nameCell(pupil.group, QStringLiteral("sin grupo")) +
           nameCell(pupil.pupil, pupil.shownName().toHtmlEscaped()) +
           cell(QString::number(pupil.sheets), number) +
           cell(QStringLiteral("%1 de %2").arg(pupil.right).arg(pupil.dealt), number) +
           cell(share ? QStringLiteral("%1 %").arg(*share) : QStringLiteral("—"), number) +
           (mistake ? cell(Mistakes::label(*mistake).toHtmlEscaped())
                    : cell(QStringLiteral("—"), QStringLiteral("sin"))) +
           (drawings ? drawingCells(pupil) : QString()) + QStringLiteral("</tr>\n");
}

} // namespace

QString ClassTablePage::summary(const ClassCensus& census) {
    QString text =
        QStringLiteral("%1 en %2")
            .arg(plural(census.pupils, QStringLiteral("alumno"), QStringLiteral("alumnos")),
                 plural(census.groups, QStringLiteral("grupo"), QStringLiteral("grupos")));
    // Results without a name are mentioned only when there are some, so the usual sentence goes
    // straight from the groups to the sheets.
    if (census.nameless > 0)
        text += QStringLiteral(" y %1").arg(plural(census.nameless,
                                                   QStringLiteral("resultado sin nombre"),
                                                   QStringLiteral("resultados sin nombre")));
    return text + QStringLiteral("; %1").arg(plural(census.sheets, QStringLiteral("hoja corregida"),
                                                    QStringLiteral("hojas corregidas")));
}

QByteArray ClassTablePage::html(const QList<PupilSummary>& table) {
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n"
                                  "<meta charset=\"utf-8\">\n"
                                  "<title>Notas de Revadiz Ivuvode</title>\n"
                                  "<style>%1</style>\n</head>\n<body>\n"
                                  "<h1>Notas de Revadiz Ivuvode</h1>\n")
                       .arg(Style);
    page += QStringLiteral("<p>%1.</p>\n").arg(summary(ClassBook::census(table)).toHtmlEscaped());
    page += QStringLiteral("<table>\n<thead><tr><th>Grupo</th><th>Alumno</th><th>Hojas</th>"
                           "<th>Vistas bien</th><th>Porcentaje</th><th>Fallo más frecuente</th>");
    // The drawing program's columns, lines right of lines needed, where there are drawings.
    const bool drawings = ClassBook::hasDrawings(table);
    // Without drawings the loop runs over an empty list and adds no heading, matching the rows,
    // which get the same flag.
    for (const QString& heading : drawings ? DrawingTotals::headings() : QStringList())
        page += QStringLiteral("<th>%1: líneas bien</th>").arg(heading);
    page += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const PupilSummary& pupil : table)
        page += row(pupil, drawings);
    page += QStringLiteral("</tbody>\n</table>\n<h2>Fallos por tipo</h2>\n"
                           "<p>Cuadros mal colocados en todas las hojas corregidas. Los informes "
                           "antiguos (result.txt) solo dan la puntuación y no cuentan aquí.</p>\n");
    page += MistakeChart::svg(ClassBook::mistakeTotals(table));
    page += QStringLiteral("</body>\n</html>\n");
    // The encoding must agree with the charset declared in the head.
    return page.toUtf8();
}
