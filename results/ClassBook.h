#pragma once

#include "model/Mistake.h"
#include "results/DrawingRows.h"
#include "results/PupilKey.h"
#include "results/RecordRows.h"
#include "results/ReportRuns.h"
#include "results/ReportText.h"
#include "results/ResultSource.h"

#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a pupil's drawings of one kind of exercise came to: the exercises corrected, and over
// them the lines drawn right of the lines their views needed.
struct DrawingTotals {
    qint64 exercises = 0;
    qint64 linesRight = 0;
    qint64 linesNeeded = 0;
    // Lines right over lines needed, rounded as the board rounds; nothing before any exercise.
    std::optional<qint64> percentage() const;
    // "12 de 15", empty before any exercise.
    QString text() const;
    // The class table's headings, in the order of the kinds: "Vista que falta", ...
    static QStringList headings();
};

// One line of the class table: everything counted for one pupil of one group, or for one
// result that came without a name.
struct PupilSummary {
    QString group;
    QString pupil; // empty for a result without a name
    QString mark;  // for a result without a name: its run, or the mail or file it came in
    qint64 sheets = 0;
    qint64 right = 0;
    qint64 dealt = 0;
    // Wrong squares by kind of mistake, in the order of Mistake; only the record tells them.
    std::array<qint64, Mistakes::Count> mistakes{};
    // Drawing exercises by kind, in the order of DrawingRecord::kinds().
    std::array<DrawingTotals, 3> drawings{};

    // Right views over dealt views, rounded as the board rounds; nothing before any deal.
    std::optional<qint64> percentage() const;
    // The kind with most wrong squares, the earlier kind on a tie; nothing without mistakes.
    std::optional<Mistake> commonMistake() const;
    bool isNameless() const { return pupil.isEmpty(); }
    // The pupil's name, or "(sin nombre)" and the mark.
    QString shownName() const;
};

// What the table holds, told as its summary line tells it.
struct ClassCensus {
    qint64 pupils = 0; // named pupils
    qint64 groups = 0; // the groups of named pupils
    qint64 nameless = 0;
    qint64 sheets = 0;
};

// The teacher's mark book: every row of the results records and every result.txt received,
// each counted once however many mails brought it (RecordRows, ReportRuns). A result.txt is
// counted only where no record holds the same run: beside a record in one mail it is not
// counted, and a loose one or one mailed alone is not when a run of the records of the same
// pupil reached its last score by the time it was sent (RunScores).
class ClassBook {
public:
    int addSource(const ResultSource& source);
    // A record's lines, the header left out; the last block of the report mailed beside it.
    // Gives the positions of lines that are no row (each is reported once, when first read).
    QList<qsizetype> addRecord(const QList<QByteArrayView>& lines, int source,
                               const std::optional<ReportBlock>& sentWith = {});
    void addReport(const QList<ReportBlock>& blocks, int source);
    // A drawing record's lines, the header left out; gives the positions of lines that are no
    // row, as addRecord does.
    QList<qsizetype> addDrawings(const QList<QByteArrayView>& lines);

    bool isEmpty() const { return rows_.isEmpty() && reports_.isEmpty() && drawings_.isEmpty(); }
    // Sorted by group, then pupil, as the locale orders text, numbers by their value; results
    // without a name after the named pupils of their group.
    QList<PupilSummary> table(const QLocale& locale) const;
    // Every counted row of the records with its pupil, in the order they were read.
    QList<CountedRow> countedRows() const { return rows_.rows(sources_); }

    static std::array<qint64, Mistakes::Count> mistakeTotals(const QList<PupilSummary>& table);
    static ClassCensus census(const QList<PupilSummary>& table);
    // Whether any line of the table has drawing results.
    static bool hasDrawings(const QList<PupilSummary>& table);

private:
    QList<ResultSource> sources_;
    RecordRows rows_;
    ReportRuns reports_;
    DrawingRows drawings_;
};
