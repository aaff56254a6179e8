#pragma once

#include "results/ClassBook.h"
#include "results/ClassList.h"

#include <QList>

// The class table matched to the teacher's class list: what each listed pupil got, the results
// that match nobody, and the pupils with no result.
struct ClassGrades {
    struct Grade {
        qsizetype listed = 0;
        PupilSummary total; // every line of the table that matched the pupil, summed
    };

    QList<Grade> grades; // in the order of the list
    QList<PupilSummary> unmatched;
    qint64 nameless = 0; // results without a name, which match nobody
    QList<qsizetype> withoutResult;

    static ClassGrades of(const ClassList& list, const QList<PupilSummary>& table);
};
