/*
 * Adds up the table's lines per listed pupil, keyed by position in the list, then walks the list
 * in order, so that each pupil ends up once, either among the grades or among those without
 * result. Lines without a name are only counted, and lines that cannot be tied to one pupil are
 * kept as they came.
 */
#include "results/ClassGrades.h"

#include <QMap>

ClassGrades ClassGrades::of(const ClassList& list, const QList<PupilSummary>& table) {
    ClassGrades grades;
    QMap<qsizetype, PupilSummary> totals;
    for (const PupilSummary& line : table) {
        if (line.isNameless()) {
            ++grades.nameless;
            continue;
        }
        const auto listed = list.match(line.group, line.pupil);
        if (!listed) {
            grades.unmatched << line;
            continue;
        }
        PupilSummary& total = totals[*listed];
        // Two lines may match one pupil, say with and without accents: 3 and 5 right become 8,
        // under the list's own spelling.
        total.pupil = list.pupils()[*listed].name;
        total.group = list.pupils()[*listed].group;
        total.sheets += line.sheets;
        total.right += line.right;
        total.dealt += line.dealt;
        for (std::size_t kind = 0; kind < total.mistakes.size(); ++kind)
            total.mistakes[kind] += line.mistakes[kind];
        for (std::size_t kind = 0; kind < total.drawings.size(); ++kind) {
            total.drawings[kind].exercises += line.drawings[kind].exercises;
            total.drawings[kind].linesRight += line.drawings[kind].linesRight;
            total.drawings[kind].linesNeeded += line.drawings[kind].linesNeeded;
        }
    }
    for (qsizetype i = 0; i < list.pupils().size(); ++i) {
        if (totals.contains(i))
            grades.grades << Grade{i, totals.value(i)};
        else
            grades.withoutResult << i;
    }
    return grades;
}
