/*
 * Stores each row once and settles later whom it counts for. add() passes every line through
 * line() and store(), then offers one name per run to runNames_ and lets the report name rows
 * without a run. rows() joins rows and names only at the end, so a name that arrives late also
 * reaches rows stored before it. lines_ and runRows_ hold indexes into stored_, which therefore
 * may only grow at its end.
 */
#include "results/RecordRows.h"

#include <limits>

namespace {

// An invalid time counts as earlier than every valid one, so comparisons need no case of their own
// for it.
qint64 moment(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

// The second value is true only the first time these bytes are seen. Lines that are no row are
// remembered too, with stored at -1, so a bad line repeated in later mails is reported once.
std::pair<RecordRows::LineInfo, bool> RecordRows::line(QByteArrayView line, int source) {
    const QByteArray bytes = line.toByteArray();
    if (const auto seen = lines_.constFind(bytes); seen != lines_.cend())
        return {*seen, false};
    LineInfo info;
    if (const auto row = ResultsRecord::parse(QString::fromUtf8(bytes))) {
        info.pupil = row->pupil;
        info.group = row->group;
        info.stored = store(*row, source);
    }
    lines_.insert(bytes, info);
    return {info, true};
}

int RecordRows::store(const ResultsRow& row, int source) {
    QByteArray content;
    if (!row.run.isEmpty()) {
        ResultsRow nameless = row;
        nameless.pupil.clear();
        nameless.group.clear();
        content = ResultsRecord::format(nameless).toUtf8();
        if (const auto seen = runRows_.constFind(content); seen != runRows_.cend())
            return *seen;
    }
    stored_ << Stored{row, source, row.pupil, row.group};
    const int index = static_cast<int>(stored_.size() - 1);
    if (!content.isEmpty())
        runRows_.insert(content, index);
    return index;
}

QList<qsizetype> RecordRows::add(const QList<QByteArrayView>& lines, int source,
                                 const QList<ResultSource>& sources,
                                 const std::optional<ReportBlock>& sentWith) {
    QList<qsizetype> bad;
    QList<int> oldRows;
    QHash<QString, RunName> names;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const auto [info, fresh] = line(lines[i], source);
        if (info.stored < 0) {
            if (fresh)
                bad << i;
            continue;
        }
        // This reference lasts only until the next call of line(), which may append to stored_ and
        // move its items.
        const ResultsRow& row = stored_[info.stored].row;
        if (row.run.isEmpty()) {
            oldRows << info.stored;
            continue;
        }
        RunName& name = names[row.run];
        // The name comes from info, the line as read here, because the stored row keeps the name
        // of the copy that came first. With equal times the later line wins.
        if (moment(row.when) >= moment(name.last))
            name = {info.pupil, info.group, row.when, sources[source].sent, source};
    }
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        offer(name.key(), name.value());
    if (sentWith)
        nameFromReport(oldRows, *sentWith);
    return bad;
}

void RecordRows::offer(const QString& run, const RunName& name) {
    const auto rank = [](const RunName& candidate) {
        return std::tuple(!PupilKey::isNameless(candidate.pupil), moment(candidate.last),
                          moment(candidate.sent), candidate.source);
    };
    const auto known = runNames_.find(run);
    if (known == runNames_.end())
        runNames_.insert(run, name);
    else if (rank(name) > rank(*known))
        *known = name;
}

void RecordRows::nameFromReport(const QList<int>& oldRows, const ReportBlock& block) {
    if (PupilKey::isNameless(block.pupil))
        return;
    const PupilKey sender = PupilKey::of(block.group, block.pupil);
    qint64 views = 0;
    // Goes back from the newest row. For a report of 10 views and rows of 4 each, the sums before
    // each step are 0, 4 and 8, so three rows are taken. A row of another pupil ends the walk.
    for (qsizetype k = oldRows.size() - 1; k >= 0 && views < block.dealt; --k) {
        Stored& stored = stored_[oldRows[k]];
        if (PupilKey::isNameless(stored.pupil)) {
            stored.pupil = block.pupil;
            stored.group = block.group;
        } else if (PupilKey::of(stored.group, stored.pupil) != sender) {
            break;
        }
        views += stored.row.dealt;
    }
}

QList<CountedRow> RecordRows::rows(const QList<ResultSource>& sources) const {
    QList<CountedRow> rows;
    rows.reserve(stored_.size());
    for (const Stored& stored : stored_) {
        if (stored.row.run.isEmpty()) {
            rows << CountedRow{
                stored.row, PupilKey::of(stored.group, stored.pupil, sources[stored.source].mark)};
        } else {
            // Every run in stored_ has an entry here, since add() offers a name for each run it
            // meets.
            const RunName& name = runNames_[stored.row.run];
            rows << CountedRow{stored.row,
                               PupilKey::of(name.group, name.pupil, stored.row.run.left(8))};
        }
    }
    return rows;
}
