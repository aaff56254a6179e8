#pragma once

#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"

#include <deque>
#include <mutex>

// The crosses of the objects the preview showed last, so that a change to one object makes
// only that object's views and picture again. Used from the preview's background work.
class CrossCache {
public:
    SheetMaker::Cross crossOf(const SolidModel& model, bool firstAngle);

private:
    struct Entry {
        SolidModel model;
        bool firstAngle;
        SheetMaker::Cross cross;
    };
    // Both objects in both placements: one object's sheet shows it turned in the second cross.
    static constexpr std::size_t kKept = 4;

    std::mutex mutex_;
    std::deque<Entry> entries_; // the newest first
};
