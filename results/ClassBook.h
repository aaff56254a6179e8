#pragma once

#include "model/Mistake.h"
#include "results/ReportText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

// One line of the class table: everything counted for one pupil of one group.
struct PupilSummary {
    QString group;
    QString pupil;
    qint64 sheets = 0;
    qint64 right = 0;
    qint64 dealt = 0;
    // Wrong squares by kind of mistake, in the order of Mistake; only the record tells them.
    std::array<qint64, Mistakes::Count> mistakes{};

    // Right views over dealt views, rounded as the board rounds; nothing before any deal.
    std::optional<qint64> percentage() const;
    // The kind with most wrong squares, the earlier kind on a tie; nothing without mistakes.
    std::optional<Mistake> commonMistake() const;
};

// The teacher's mark book: every row of the results record and every result.txt received,
// each counted once however many mails brought it.
//
// A result.txt holds the blocks of one run of the program, each with the run's score so far,
// and every "Enviar" sends the whole file again with one block more. So a file whose blocks
// begin another file's blocks is an earlier copy of the same run and is not counted; of each
// remaining file, the last block of each pupil and group gives that pupil's score in the run.
class ClassBook {
public:
    enum class RecordLine { Counted, Repeated, Invalid };

    // A line of a results record in UTF-8, the header left out. A line seen before is not read
    // again, so a bad line is reported once.
    RecordLine addRecordLine(QByteArrayView line);
    void addRun(const QList<ReportBlock>& blocks);

    bool isEmpty() const { return fromRecord_.isEmpty() && runEnds_.isEmpty(); }
    // Sorted by group, then pupil, as the locale orders text, numbers by their value.
    QList<PupilSummary> table(const QLocale& locale) const;
    // The mistakes of the whole table by kind.
    static std::array<qint64, Mistakes::Count> mistakeTotals(const QList<PupilSummary>& table);

private:
    using PupilKey = std::pair<QString, QString>; // group, pupil
    static PupilKey keyOf(const QString& group, const QString& pupil);
    static PupilSummary& entry(QHash<PupilKey, PupilSummary>& pupils, const PupilKey& key);

    QSet<QByteArray> recordLines_;
    QHash<PupilKey, PupilSummary> fromRecord_;
    // Hashes of the runs' block sequences: those that go on in a longer run, and for each
    // complete one, its pupils' last blocks.
    QSet<QByteArray> continuedRuns_;
    QHash<QByteArray, QList<ReportBlock>> runEnds_;
};
