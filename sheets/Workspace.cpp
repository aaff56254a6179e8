#include "Workspace.h"

#include <algorithm>

Workspace::Held::Held(Workspace& workspace, std::size_t pixels) : workspace_(workspace) {
    const std::lock_guard lock(workspace_.mutex_);
    auto& free = workspace_.free_;
    if (free.empty()) {
        lane_ = std::make_unique<Lane>();
        return;
    }
    // The smallest lane whose buffer holds the pixels, else the largest: a lane grown for a
    // picture is not taken for a view while a smaller one would do.
    const auto fit =
        std::min_element(free.begin(), free.end(), [pixels](const auto& a, const auto& b) {
            const std::size_t ca = a->depth.capacity(), cb = b->depth.capacity();
            if ((ca >= pixels) != (cb >= pixels))
                return ca >= pixels;
            return ca >= pixels ? ca < cb : ca > cb;
        });
    lane_ = std::move(*fit);
    free.erase(fit);
}

Workspace::Held::~Held() {
    const std::lock_guard lock(workspace_.mutex_);
    workspace_.free_.push_back(std::move(lane_));
}
