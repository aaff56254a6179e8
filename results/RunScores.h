#pragma once

#include "results/PupilKey.h"
#include "results/RecordRows.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <cstdint>

// The scores that the records' runs went through, row by row, to know a report that a record
// already holds: a report's block gives the run's score when it was sent.
class RunScores {
public:
    explicit RunScores(const QList<CountedRow>& rows);

    // Whether a run of the pupil reached exactly this score at a row written no later than `by`
    // (at any time when `by` is invalid). Rows of earlier versions, which name no run, are one
    // sequence for each pupil, and any stretch of it counts as a run.
    bool reached(const PupilKey& pupil, std::int32_t right, std::int32_t dealt,
                 const QDateTime& by) const;

private:
    struct Step {
        qint64 right = 0; // the sums up to this row
        qint64 dealt = 0;
        QDateTime when;
    };
    struct Sequence {
        QList<Step> steps;
        bool anyStretch = false;
    };

    QHash<PupilKey, QList<Sequence>> byPupil_;
};
