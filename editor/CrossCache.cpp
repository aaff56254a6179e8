/*
 * Keeps recently made crosses, so that a change to one object does not make the other's cross
 * again. A request looks up both objects first and then makes what is lacking, together if both
 * are missing.
 */
#include "CrossCache.h"

#include "sheets/Mesh.h"

#include <algorithm>

std::array<SheetMaker::Cross, 2> CrossCache::crossesOf(const SolidModel& first,
                                                       const SolidModel& second) {
    std::optional<SheetMaker::Cross> a = kept(first, true);
    std::optional<SheetMaker::Cross> b = kept(second, false);
    if (!a && !b) {
        std::array<SheetMaker::Cross, 2> made =
            SheetMaker::crossesOf(Mesh::build(first), Mesh::build(second), workspace_);
        keep(first, true, made[0]);
        keep(second, false, made[1]);
        return made;
    }
    if (!a) {
        a = SheetMaker::crossOf(Mesh::build(first), true, workspace_);
        keep(first, true, *a);
    }
    if (!b) {
        b = SheetMaker::crossOf(Mesh::build(second), false, workspace_);
        keep(second, false, *b);
    }
    return {std::move(*a), std::move(*b)};
}

std::optional<SheetMaker::Cross> CrossCache::kept(const SolidModel& model, bool firstAngle) {
    // The lock covers the search and the copying of the cross, not the making of one; the caller's
    // copy outlives the entry's removal.
    const std::lock_guard lock(mutex_);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.firstAngle == firstAngle && e.model.sameShapeAs(model);
    });
    if (found == entries_.end())
        return std::nullopt;
    return found->cross;
}

void CrossCache::keep(const SolidModel& model, bool firstAngle, const SheetMaker::Cross& cross) {
    const std::lock_guard lock(mutex_);
    // Entries are ordered by when they were made, and a hit does not move one forward: the fifth
    // drops the oldest of the four.
    entries_.push_front({model, firstAngle, cross});
    if (entries_.size() > kKept)
        entries_.pop_back();
}
