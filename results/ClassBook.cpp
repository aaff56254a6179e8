/*
 * Gathers results from several sources and adds them up into one line for each pupil. The add
 * methods hand their input to separate stores for records, reports and drawings, and table() does
 * the totalling afresh at each call. A source has to be added first, because records and reports
 * refer to it by the position addSource() returns. Rows, reports and drawings meet in one hash
 * keyed by pupil, which is then sorted; the static methods work on a finished table.
 */
#include "results/ClassBook.h"

#include "model/BoardModel.h"
#include "results/RunScores.h"

#include <QCollator>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

PupilSummary& entry(QHash<PupilKey, PupilSummary>& pupils, const PupilKey& key) {
    // Makes an empty summary at the first mention of the key. The reference holds only until the
    // next insertion into the hash, so callers finish with it before asking for another.
    PupilSummary& summary = pupils[key];
    summary.group = key.group;
    summary.pupil = key.pupil;
    summary.mark = key.mark;
    return summary;
}

void sortTable(QList<PupilSummary>& rows, const QLocale& locale) {
    QCollator collator(locale);
    // Digits compare by value: "Grupo 2" comes before "Grupo 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&](const PupilSummary& a, const PupilSummary& b) {
        if (const int byGroup = collator.compare(a.group, b.group))
            return byGroup < 0;
        if (a.isNameless() != b.isNameless())
            return b.isNameless();
        if (const int byPupil = collator.compare(a.pupil, b.pupil))
            return byPupil < 0;
        // Names the collator holds equal still get one order, whatever the input's order.
        return std::tuple(a.group, a.pupil, a.mark) < std::tuple(b.group, b.pupil, b.mark);
    };
    std::sort(rows.begin(), rows.end(), before);
}

} // namespace

namespace {

// A share in whole percent; nearbyint in the default rounding mode sends exact halves to the
// even neighbour, as the board rounds.
std::optional<qint64> wholePercent(qint64 part, qint64 whole) {
    // Nothing dealt or needed gives no percentage rather than a division by zero.
    if (whole <= 0)
        return std::nullopt;
    // For example, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
    return static_cast<qint64>(
        std::nearbyint(static_cast<long double>(part) * 100 / static_cast<long double>(whole)));
}

} // namespace

std::optional<qint64> PupilSummary::percentage() const {
    return wholePercent(right, dealt);
}

std::optional<qint64> DrawingTotals::percentage() const {
    return exercises == 0 ? std::nullopt : wholePercent(linesRight, linesNeeded);
}

QString DrawingTotals::text() const {
    return exercises == 0 ? QString() : QStringLiteral("%1 de %2").arg(linesRight).arg(linesNeeded);
}

QStringList DrawingTotals::headings() {
    return {QStringLiteral("Vista que falta"), QStringLiteral("Tres vistas"),
            QStringLiteral("Líneas que faltan")};
}

QString PupilSummary::shownName() const {
    // An empty mark would leave a space at the end, which trimmed() takes off.
    return isNameless() ? QStringLiteral("(sin nombre) %1").arg(mark).trimmed() : pupil;
}

std::optional<Mistake> PupilSummary::commonMistake() const {
    // max_element gives the first of equal maxima, so counts starting 2, 5, 5 with nothing higher
    // after them choose position 1. That position is the value of the Mistake.
    const auto most = std::max_element(mistakes.begin(), mistakes.end());
    if (*most == 0)
        return std::nullopt;
    return static_cast<Mistake>(most - mistakes.begin());
}

int ClassBook::addSource(const ResultSource& source) {
    // Sources are only appended here, so positions handed out earlier stay valid.
    sources_ << source;
    return static_cast<int>(sources_.size() - 1);
}

QList<qsizetype> ClassBook::addRecord(const QList<QByteArrayView>& lines, int source,
                                      const std::optional<ReportBlock>& sentWith) {
    return rows_.add(lines, source, sources_, sentWith);
}

void ClassBook::addReport(const QList<ReportBlock>& blocks, int source) {
    reports_.add(blocks, source);
}

QList<qsizetype> ClassBook::addDrawings(const QList<QByteArrayView>& lines) {
    return drawings_.add(lines);
}

QList<PupilSummary> ClassBook::table(const QLocale& locale) const {
    QHash<PupilKey, PupilSummary> pupils;
    const QList<CountedRow> rows = countedRows();
    for (const CountedRow& counted : rows) {
        PupilSummary& summary = entry(pupils, counted.pupil);
        // The same deal corrected again adds right views but is no new sheet.
        summary.sheets += counted.row.dealt > 0 ? 1 : 0;
        summary.right += counted.row.right;
        summary.dealt += counted.row.dealt;
        for (const auto& mistake : counted.row.mistakes)
            if (mistake)
                ++summary.mistakes[static_cast<std::size_t>(*mistake)];
    }
    // Built from the same rows that were just counted, so a report is left out only against runs
    // already in the totals.
    const RunScores scores(rows);
    for (const ReportRuns::Copy& copy : reports_.runEnds(sources_)) {
        const ResultSource& source = sources_[copy.source];
        for (const ReportBlock& block : ReportRuns::lastOfEach(copy.blocks)) {
            const PupilKey key = PupilKey::of(block.group, block.pupil, source.mark);
            // Tested before entry() is called, so that a skipped report does not leave an empty
            // line for its pupil.
            if (scores.reached(key, block.right, block.dealt, source.sent))
                continue;
            PupilSummary& summary = entry(pupils, key);
            // The sheets are worked out from the views dealt, ViewCount to a sheet; the division
            // drops a remainder.
            summary.sheets += block.dealt / BoardModel::ViewCount;
            summary.right += block.right;
            summary.dealt += block.dealt;
        }
    }
    for (const DrawingRows::Counted& counted : drawings_.rows()) {
        // The kind's position in kinds() is also its place in the summary's drawings, so the two
        // must keep the same order.
        const auto kind = std::size_t(DrawingRecord::kinds().indexOf(counted.row.kind));
        DrawingTotals& totals = entry(pupils, counted.pupil).drawings.at(kind);
        ++totals.exercises;
        totals.linesRight += counted.row.linesRight;
        totals.linesNeeded += counted.row.linesNeeded;
    }
    // The hash gives its values in no fixed order; the sort makes the table repeatable.
    QList<PupilSummary> table = pupils.values();
    sortTable(table, locale);
    return table;
}

std::array<qint64, Mistakes::Count> ClassBook::mistakeTotals(const QList<PupilSummary>& table) {
    std::array<qint64, Mistakes::Count> totals{};
    for (const PupilSummary& summary : table)
        for (std::size_t kind = 0; kind < totals.size(); ++kind)
            totals[kind] += summary.mistakes[kind];
    return totals;
}

ClassCensus ClassBook::census(const QList<PupilSummary>& table) {
    ClassCensus census;
    QSet<QString> groups;
    for (const PupilSummary& summary : table) {
        census.sheets += summary.sheets;
        if (summary.isNameless()) {
            // Nameless results add their sheets but neither a pupil nor a group. Two pupils of
            // group A and a nameless result of group B, with 3 sheets each, give 2 pupils, 1
            // group, 1 nameless and 9 sheets.
            ++census.nameless;
            continue;
        }
        ++census.pupils;
        groups.insert(summary.group);
    }
    census.groups = groups.size();
    return census;
}

bool ClassBook::hasDrawings(const QList<PupilSummary>& table) {
    return std::any_of(table.begin(), table.end(), [](const PupilSummary& summary) {
        return std::any_of(summary.drawings.begin(), summary.drawings.end(),
                           [](const DrawingTotals& totals) { return totals.exercises > 0; });
    });
}
