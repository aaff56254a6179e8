#pragma once

#include "model/ResultsRecord.h"
#include "results/PupilKey.h"
#include "results/ReportText.h"
#include "results/ResultSource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <optional>

// A counted correction and the pupil it counts for.
struct CountedRow {
    ResultsRow row;
    PupilKey pupil;
};

// The rows of every results record received, each counted once, and whose each one is.
//
// A row of a version that tells runs names its run, and every row of a run counts for the pupil
// data the run was last sent under: the same correction read under two names is one row, counted
// for the name of the latest send (the copy holding the latest row, then the mail sent last; a
// name before none). A run that never got a name stays apart under its run.
//
// Rows of earlier versions have no run. Each mail repeated the whole record, so each distinct
// line counts once. One without a name takes the name of the report mailed with it when it is
// among the rows that report counts (the record's last rows, as many as the report's views);
// otherwise it stays apart under the mail or file that brought it first.
class RecordRows {
public:
    // The lines of one record (header left out) from sources[source], and the last block of the
    // report that came with it. Gives the positions of lines that are no row, when new.
    QList<qsizetype> add(const QList<QByteArrayView>& lines, int source,
                         const QList<ResultSource>& sources,
                         const std::optional<ReportBlock>& sentWith);
    bool isEmpty() const { return stored_.isEmpty(); }
    QList<CountedRow> rows(const QList<ResultSource>& sources) const;

private:
    struct LineInfo {
        int stored = -1; // none: not a row
        QString pupil;
        QString group;
    };
    struct Stored {
        ResultsRow row;
        int source = 0; // the first that brought it
        // Whom a row without run counts for.
        QString pupil;
        QString group;
    };
    struct RunName {
        QString pupil;
        QString group;
        QDateTime last; // the latest row of the run in the copy that gave this name
        QDateTime sent;
        int source = -1;
    };

    std::pair<LineInfo, bool> line(QByteArrayView line, int source);
    int store(const ResultsRow& row, int source);
    void offer(const QString& run, const RunName& name);
    void nameFromReport(const QList<int>& oldRows, const ReportBlock& block);

    QHash<QByteArray, LineInfo> lines_;
    // Rows of a run by their content without the pupil data.
    QHash<QByteArray, int> runRows_;
    QList<Stored> stored_;
    QHash<QString, RunName> runNames_;
};
