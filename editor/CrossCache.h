#pragma once

#include "sheets/SheetMaker.h"
#include "sheets/SolidModel.h"
#include "sheets/Workspace.h"

#include <array>
#include <deque>
#include <mutex>
#include <optional>

// The crosses of the objects the preview showed last, so that a change to one object makes
// only that object's views and picture again. Used from the preview's background work.
class CrossCache {
public:
    // The first in first-angle placement, the second in third-angle; those not kept are made
    // side by side.
    std::array<SheetMaker::Cross, 2> crossesOf(const SolidModel& first, const SolidModel& second);

private:
    struct Entry {
        SolidModel model;
        bool firstAngle;
        SheetMaker::Cross cross;
    };
    // Both objects in both placements: one object's sheet shows it turned in the second cross.
    static constexpr std::size_t kKept = 4;

    std::optional<SheetMaker::Cross> kept(const SolidModel& model, bool firstAngle);
    void keep(const SolidModel& model, bool firstAngle, const SheetMaker::Cross& cross);

    std::mutex mutex_;
    std::deque<Entry> entries_; // the newest first
    // The memory the crosses are drawn in, kept from one change to the next.
    Workspace workspace_;
};
