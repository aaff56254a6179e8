/*
 * Collects rows from repeated copies of drawing records, storing each distinct row once, and works
 * out which pupil each run belongs to. Names are gathered per copy first and compared with those
 * kept only at the end, when the copy's row count for each run is known.
 */
#include "results/DrawingRows.h"

namespace {

// The pupil data is blanked so that a row sent again under a corrected name gives the same text.
QString contentOf(DrawingRow row) {
    row.pupil.clear();
    row.group.clear();
    return DrawingRecord::format(row);
}

} // namespace

QList<qsizetype> DrawingRows::add(const QList<QByteArrayView>& lines) {
    QList<qsizetype> bad;
    QHash<QString, RunName> named; // the names of this copy, with its rows of each run
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray bytes = lines[i].toByteArray();
        if (bytes.trimmed().isEmpty())
            continue;
        const auto row = DrawingRecord::parse(QString::fromUtf8(bytes));
        if (!row) {
            // An unreadable line is reported the first time only; later copies repeat it silently.
            if (!badLines_.contains(bytes))
                bad << i;
            badLines_.insert(bytes);
            continue;
        }
        const QString content = contentOf(*row);
        if (!byContent_.contains(content)) {
            // The size before appending is the position the new row will have.
            byContent_.insert(content, stored_.size());
            stored_ << *row;
        }
        if (row->run.isEmpty())
            continue;
        RunName& name = named[row->run];
        ++name.rows;
        if (!PupilKey::isNameless(row->pupil)) {
            name.pupil = row->pupil;
            name.group = row->group;
        }
    }
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const RunName& offered = it.value();
        RunName& kept = runNames_[it.key()];
        // A copy with 5 rows replaces a name kept from 3, and an equal count lets the newer copy
        // win. A copy of 2 arriving late changes nothing, nor does one without a name.
        if (!PupilKey::isNameless(offered.pupil) && offered.rows >= kept.rows)
            kept = offered;
    }
    return bad;
}

QList<DrawingRows::Counted> DrawingRows::rows() const {
    QList<Counted> result;
    for (const DrawingRow& row : stored_) {
        // A row without a run goes by its own pupil data.
        const RunName name =
            row.run.isEmpty() ? RunName{row.pupil, row.group, 0} : runNames_.value(row.run);
        // Without a name, the row's own group and run make the key, which keeps such runs apart.
        const bool nameless = PupilKey::isNameless(name.pupil);
        result << Counted{row, nameless ? PupilKey::of(row.group, {}, row.run)
                                        : PupilKey::of(name.group, name.pupil)};
    }
    return result;
}
