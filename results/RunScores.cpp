/*
 * Turns counted rows into running sums for each pupil and tells whether a given score was ever
 * among them. The constructor groups the rows by run, or by pupil where they name no run, puts
 * each group in order of time and stores its sums; reached() only searches what is stored.
 */
#include "results/RunScores.h"

#include <QSet>

#include <algorithm>

RunScores::RunScores(const QList<CountedRow>& rows) {
    QHash<QString, QList<const CountedRow*>> runs;
    QHash<PupilKey, QList<const CountedRow*>> older;
    for (const CountedRow& counted : rows) {
        if (counted.row.run.isEmpty())
            older[counted.pupil] << &counted;
        else
            runs[counted.row.run] << &counted;
    }
    const auto add = [this](QList<const CountedRow*> sequence, bool anyStretch) {
        // The sums are only right in order of time; rows of the same moment keep the order they
        // came in.
        std::stable_sort(
            sequence.begin(), sequence.end(),
            [](const CountedRow* a, const CountedRow* b) { return a->row.when < b->row.when; });
        Sequence sums{{}, anyStretch};
        Step step;
        for (const CountedRow* counted : sequence) {
            step.right += counted->row.right;
            step.dealt += counted->row.dealt;
            step.when = counted->row.when;
            sums.steps << step;
        }
        byPupil_[sequence.first()->pupil] << sums;
    };
    for (const auto& sequence : std::as_const(runs))
        add(sequence, false);
    for (const auto& sequence : std::as_const(older))
        add(sequence, true);
}

bool RunScores::reached(const PupilKey& pupil, std::int32_t right, std::int32_t dealt,
                        const QDateTime& by) const {
    const auto inTime = [&](const Step& step) { return !by.isValid() || step.when <= by; };
    for (const Sequence& sequence : byPupil_.value(pupil)) {
        // The sums before each row: a stretch's score is the difference of two of them.
        QSet<std::pair<qint64, qint64>> before{{0, 0}};
        for (const Step& step : sequence.steps) {
            // With rows 3/12, 5/12 and 4/12 the sums are 3/12, 8/24 and 12/36; asked for 9/24, the
            // third row looks for 3/12 before it, finds it, and so matches the last two rows.
            const bool match = sequence.anyStretch
                                   ? before.contains({step.right - right, step.dealt - dealt})
                                   : step.right == right && step.dealt == dealt;
            if (match && inTime(step))
                return true;
            if (sequence.anyStretch)
                before.insert({step.right, step.dealt});
        }
    }
    return false;
}
