#pragma once

#include "results/ReportText.h"
#include "results/ResultSource.h"

#include <QByteArray>
#include <QList>

// The copies of result.txt received, sorted into runs of the program.
//
// Each "Enviar" of a run writes the run's blocks again with one more, so a run's copies grow one
// from the other, and a copy that begins another copy's blocks is usually an earlier copy of the
// same run. Two runs may begin alike, though. So the copies are taken in the order they were sent
// (the mails' dates), and each copy continues the latest run whose blocks it begins with; a
// mailed copy that repeats a run's blocks, or holds fewer, under another Message-ID was sent by
// another run, since every send adds a block. A file that came loose has no date of sending: it
// is taken as a copy of any run it begins, or else as the latest state of a run of its own.
class ReportRuns {
public:
    struct Copy {
        QList<ReportBlock> blocks;
        int source = 0;
    };

    void add(const QList<ReportBlock>& blocks, int source);
    bool isEmpty() const { return copies_.isEmpty(); }
    // The last copy of every run.
    QList<Copy> runEnds(const QList<ResultSource>& sources) const;
    // Each pupil's last block in a copy: each block holds the run's score so far.
    static QList<ReportBlock> lastOfEach(const QList<ReportBlock>& blocks);

private:
    QList<Copy> copies_;
};
