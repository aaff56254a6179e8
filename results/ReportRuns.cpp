/*
 * Finds which copies continue which by comparing hashes of their beginnings instead of the blocks
 * themselves. Sorter hashes all copies first, then places them one by one in sending order.
 * Placing a copy either drops it as a repeat or opens a new Run, which may end the one it
 * continues; the runs never ended are the result. The order matters because place() sees only what
 * was placed before.
 */
#include "results/ReportRuns.h"

#include "results/PupilKey.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// prefixes[k] covers the first k + 1 blocks, so equal hashes mean equal beginnings.
QList<QByteArray> prefixHashes(const QList<ReportBlock>& blocks) {
    QList<QByteArray> prefixes;
    QByteArray hash;
    for (const ReportBlock& block : blocks) {
        // The line break between fields keeps 1 right of 23 apart from 12 right of 3.
        const QString key = QStringList{block.pupil, block.group, QString::number(block.right),
                                        QString::number(block.dealt)}
                                .join(QLatin1Char('\n'));
        hash = QCryptographicHash::hash(hash + key.toUtf8(), QCryptographicHash::Sha256);
        prefixes << hash;
    }
    return prefixes;
}

// A run that grows takes several of these: each later copy adds its own and marks the one before
// as ended.
struct Run {
    int copy = 0; // its latest copy
    qint64 order = 0;
    bool ended = false; // continued by a later copy
};

class Sorter {
public:
    Sorter(const QList<ReportRuns::Copy>& copies, const QList<ResultSource>& sources)
        : copies_(copies), sources_(sources) {
        for (const auto& copy : copies)
            hashes_ << prefixHashes(copy.blocks);
    }

    QList<int> runEnds() {
        for (const int c : sendingOrder())
            place(c);
        QList<int> ends;
        for (const Run& run : runs_)
            if (!run.ended)
                ends << run.copy;
        return ends;
    }

private:
    const ResultSource& sourceOf(int c) const { return sources_[copies_[c].source]; }

    // Loose files last: they hold the latest state of whatever they are a copy of.
    qint64 sentAt(int c) const {
        const ResultSource& source = sourceOf(c);
        return source.sendId.isEmpty() || !source.sent.isValid()
                   ? std::numeric_limits<qint64>::max()
                   : source.sent.toMSecsSinceEpoch();
    }

    QList<int> sendingOrder() const {
        QList<int> order(copies_.size());
        std::iota(order.begin(), order.end(), 0);
        // At equal times the shorter copy goes first, so that the longer one can continue it.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return std::pair(sentAt(a), copies_[a].blocks.size()) <
                   std::pair(sentAt(b), copies_[b].blocks.size());
        });
        return order;
    }

    void place(int c) {
        const QList<QByteArray>& prefixes = hashes_[c];
        // last() needs at least one block, which ReportRuns::add() ensures by leaving out empty
        // copies.
        const QByteArray& whole = prefixes.last();
        const QString& sendId = sourceOf(c).sendId;
        // The same send read twice, or a loose copy of a run's beginning.
        for (const int r : beginnings_.values(whole)) {
            const int head = runs_[r].copy;
            // A loose copy is dropped whenever some run begins with it. A mailed one is dropped
            // only if the same send is already there with as many blocks.
            if (sendId.isEmpty() || sourceOf(head).sendId == sendId) {
                if (hashes_[head].size() == prefixes.size() || sendId.isEmpty())
                    return;
            }
        }
        int continued = -1;
        // Tries the longest beginning first and leaves out the whole: a copy of 5 blocks looks for
        // runs of 4, 3, 2 and then 1.
        for (qsizetype k = prefixes.size() - 2; k >= 0 && continued < 0; --k)
            continued = latestEndingIn(prefixes[k], k + 1);
        if (continued >= 0)
            runs_[continued].ended = true;
        runs_ << Run{c, sentAt(c), false};
        for (const QByteArray& prefix : prefixes)
            beginnings_.insert(prefix, static_cast<int>(runs_.size() - 1));
    }

    // The run sent last whose latest copy is exactly these blocks.
    int latestEndingIn(const QByteArray& prefix, qsizetype length) const {
        int best = -1;
        // The length check is needed because beginnings_ also lists longer copies that merely pass
        // through this prefix.
        for (const int r : beginnings_.values(prefix))
            if (!runs_[r].ended && hashes_[runs_[r].copy].size() == length &&
                (best < 0 || runs_[r].order >= runs_[best].order))
                best = r;
        return best;
    }

    const QList<ReportRuns::Copy>& copies_;
    const QList<ResultSource>& sources_;
    QList<QList<QByteArray>> hashes_;
    QList<Run> runs_;
    // For every beginning of every run's copies: the runs.
    QMultiHash<QByteArray, int> beginnings_;
};

} // namespace

void ReportRuns::add(const QList<ReportBlock>& blocks, int source) {
    if (!blocks.isEmpty())
        copies_ << Copy{blocks, source};
}

QList<ReportRuns::Copy> ReportRuns::runEnds(const QList<ResultSource>& sources) const {
    QList<Copy> ends;
    for (const int c : Sorter(copies_, sources).runEnds())
        ends << copies_[c];
    return ends;
}

// A pupil's place is that of the last block: Ana, Luis, Ana gives Luis, then Ana with her second
// score.
QList<ReportBlock> ReportRuns::lastOfEach(const QList<ReportBlock>& blocks) {
    QList<ReportBlock> last;
    for (const ReportBlock& block : blocks) {
        const PupilKey pupil = PupilKey::of(block.group, block.pupil);
        last.removeIf([&](const ReportBlock& other) {
            return PupilKey::of(other.group, other.pupil) == pupil;
        });
        last << block;
    }
    return last;
}
