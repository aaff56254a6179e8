/*
 * Hands out the cross of a solid in one placement, from a short list of earlier results or newly
 * made. A mutex guards the list.
 */
#include "CrossCache.h"

#include "sheets/Mesh.h"

#include <algorithm>

SheetMaker::Cross CrossCache::crossOf(const SolidModel& model, bool firstAngle) {
    {
        const std::lock_guard lock(mutex_);
        const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.firstAngle == firstAngle && e.model.sameShapeAs(model);
        });
        if (found != entries_.end())
            return found->cross;
    }
    // Made outside the lock: the other object's cross may be wanted meanwhile.
    SheetMaker::Cross cross = SheetMaker::crossOf(Mesh::build(model), firstAngle);
    const std::lock_guard lock(mutex_);
    // A hit does not move its entry forward, so the one dropped is the oldest made.
    entries_.push_front({model, firstAngle, cross});
    if (entries_.size() > kKept)
        entries_.pop_back();
    return cross;
}
