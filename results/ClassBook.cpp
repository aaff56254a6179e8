/*
 * Gathers marks from two sources into one summary for each pupil of each group. Record lines are
 * added up as they come, but runs are only stored, because a longer copy of a run may arrive
 * later. The table is therefore worked out anew on each call, which drops the outgrown runs and
 * leaves the stored data as it was.
 */
#include "results/ClassBook.h"

#include "model/BoardModel.h"
#include "model/ResultsRecord.h"

#include <QCollator>
#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

// Multiplying before dividing keeps halves exact: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and
// gives 38.
std::optional<qint64> PupilSummary::percentage() const {
    if (dealt <= 0)
        return std::nullopt;
    // nearbyint in the default rounding mode sends exact halves to the even neighbour.
    return static_cast<qint64>(
        std::nearbyint(static_cast<long double>(right) * 100 / static_cast<long double>(dealt)));
}

std::optional<Mistake> PupilSummary::commonMistake() const {
    // max_element returns the first of equal values, which settles ties: counts 2, 5, 5 give the
    // second kind.
    const auto most = std::max_element(mistakes.begin(), mistakes.end());
    if (*most == 0)
        return std::nullopt;
    return static_cast<Mistake>(most - mistakes.begin());
}

ClassBook::PupilKey ClassBook::keyOf(const QString& group, const QString& pupil) {
    // Blanks as typed and letters typed as base plus accent do not make another pupil.
    const auto tidy = [](const QString& text) {
        return text.simplified().normalized(QString::NormalizationForm_C);
    };
    return {tidy(group), tidy(pupil)};
}

PupilSummary& ClassBook::entry(QHash<PupilKey, PupilSummary>& pupils, const PupilKey& key) {
    PupilSummary& summary = pupils[key];
    summary.group = key.first;
    summary.pupil = key.second;
    return summary;
}

ClassBook::RecordLine ClassBook::addRecordLine(QByteArrayView line) {
    const QByteArray bytes = line.toByteArray();
    if (recordLines_.contains(bytes))
        return RecordLine::Repeated;
    // The line is remembered before it is parsed, so an invalid one also counts as seen.
    recordLines_.insert(bytes);
    const auto row = ResultsRecord::parse(QString::fromUtf8(bytes));
    if (!row)
        return RecordLine::Invalid;
    PupilSummary& summary = entry(fromRecord_, keyOf(row->group, row->pupil));
    ++summary.sheets;
    summary.right += row->right;
    summary.dealt += row->dealt;
    for (const auto& mistake : row->mistakes)
        if (mistake)
            ++summary.mistakes[static_cast<std::size_t>(*mistake)];
    return RecordLine::Counted;
}

void ClassBook::addRun(const QList<ReportBlock>& blocks) {
    if (blocks.isEmpty())
        return;
    // Each block's hash covers every block before it, so equal hashes mean equal beginnings.
    QByteArray hash;
    QList<ReportBlock> lastOfEach;
    for (const ReportBlock& block : blocks) {
        // Marks the beginning so far as continued, in whatever order the files arrive. Blocks A,
        // B, C mark the hashes of A and AB, so a file with only A, B is passed over in table().
        if (!hash.isEmpty())
            continuedRuns_.insert(hash);
        // The separator keeps numbers apart: 1 of 23 and 12 of 3 would otherwise give the same
        // key.
        const QString key = QStringList{block.pupil, block.group, QString::number(block.right),
                                        QString::number(block.dealt)}
                                .join(QLatin1Char('\n'));
        hash = QCryptographicHash::hash(hash + key.toUtf8(), QCryptographicHash::Sha256);
        const PupilKey pupil = keyOf(block.group, block.pupil);
        const auto same = [&](const ReportBlock& other) {
            return keyOf(other.group, other.pupil) == pupil;
        };
        // Scores are running totals, so a pupil's newer block replaces the older one; adding both
        // would count the early sheets twice.
        lastOfEach.removeIf(same);
        lastOfEach << block;
    }
    // The same file received again has the same hash and only replaces its own entry.
    runEnds_.insert(hash, lastOfEach);
}

QList<PupilSummary> ClassBook::table(const QLocale& locale) const {
    // Works on a copy: adding the runs to fromRecord_ itself would count them again on the next
    // call.
    QHash<PupilKey, PupilSummary> pupils = fromRecord_;
    for (auto run = runEnds_.cbegin(); run != runEnds_.cend(); ++run) {
        if (continuedRuns_.contains(run.key()))
            continue;
        for (const ReportBlock& block : run.value()) {
            PupilSummary& summary = entry(pupils, keyOf(block.group, block.pupil));
            // A report gives no sheet count, so it follows from the views dealt; an incomplete
            // sheet is dropped by the integer division.
            summary.sheets += block.dealt / BoardModel::ViewCount;
            summary.right += block.right;
            summary.dealt += block.dealt;
        }
    }
    QList<PupilSummary> rows = pupils.values();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&](const PupilSummary& a, const PupilSummary& b) {
        if (const int byGroup = collator.compare(a.group, b.group))
            return byGroup < 0;
        if (const int byPupil = collator.compare(a.pupil, b.pupil))
            return byPupil < 0;
        // Names the collator holds equal still get one order, whatever the input's order.
        return std::pair(a.group, a.pupil) < std::pair(b.group, b.pupil);
    };
    std::sort(rows.begin(), rows.end(), before);
    return rows;
}

std::array<qint64, Mistakes::Count> ClassBook::mistakeTotals(const QList<PupilSummary>& table) {
    std::array<qint64, Mistakes::Count> totals{};
    for (const PupilSummary& summary : table)
        for (std::size_t kind = 0; kind < totals.size(); ++kind)
            totals[kind] += summary.mistakes[kind];
    return totals;
}
