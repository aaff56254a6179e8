/*
 * Builds the grade table as lists of cells: a heading line, then a line for each graded pupil,
 * both lengthened by drawing columns when the class has drawings. Texts from the class list go
 * through SpreadsheetCsv::text one by one, and SpreadsheetCsv::file turns the finished lines into
 * bytes.
 */
#include "results/MoodleCsv.h"

#include "results/SpreadsheetCsv.h"

#include <algorithm>

QString MoodleCsv::gradeColumn() {
    return QStringLiteral("Revadiz Ivuvode");
}

QString MoodleCsv::drawingColumn(const QString& kind) {
    return QStringLiteral("Croquis de Revadiz: %1").arg(kind);
}

QByteArray MoodleCsv::format(const ClassList& list, const ClassGrades& grades) {
    const QString idColumn = list.identifier() == ClassList::Identifier::Email
                                 ? QStringLiteral("Dirección de correo")
                                 : QStringLiteral("Número de ID");
    // A missing share gives an empty cell, not a 0; a share of 104 is written as 100.
    const auto grade100 = [](std::optional<qint64> share) {
        return share ? QString::number(std::clamp<qint64>(*share, 0, 100)) : QString();
    };
    // A grade item per kind of drawing exercise, the share of lines right, where there are any.
    QList<PupilSummary> totals;
    for (const ClassGrades::Grade& grade : grades.grades)
        totals << grade.total;
    const bool drawings = ClassBook::hasDrawings(totals);
    QList<QStringList> lines{
        {idColumn, QStringLiteral("Alumno"), QStringLiteral("Grupo"), gradeColumn()}};
    for (const QString& heading : drawings ? DrawingTotals::headings() : QStringList())
        lines[0] << drawingColumn(heading);
    for (const ClassGrades::Grade& grade : grades.grades) {
        // grade.listed is an index into this list, so the grades must have been made from the same
        // ClassList.
        const ListedPupil& pupil = list.pupils()[grade.listed];
        if (pupil.id.isEmpty())
            continue;
        lines << QStringList{SpreadsheetCsv::text(pupil.id), SpreadsheetCsv::text(pupil.name),
                             SpreadsheetCsv::text(pupil.group), grade100(grade.total.percentage())};
        if (drawings) {
            // Cells meet their headings by position alone: the kinds must come in the order of
            // DrawingTotals::headings().
            for (const DrawingTotals& kind : grade.total.drawings)
                lines.last() << grade100(kind.percentage());
        }
    }
    return SpreadsheetCsv::file(lines);
}
