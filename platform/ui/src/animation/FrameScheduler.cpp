/*
 * Keeps a single process-wide list of per-frame callbacks. Each callback stays until its
 * cancellable runs, and each tick calls the live ones with the frame time.
 */
#include "ui/animation/FrameScheduler.h"

#include <algorithm>

namespace ui {

FrameScheduler& FrameScheduler::shared() {
    static FrameScheduler* scheduler = new FrameScheduler();  // lives for the process
    return *scheduler;
}

reactive::AnyCancellable FrameScheduler::addCallback(Callback callback) {
    auto id = nextId_++;
    callbacks_.push_back({id, std::move(callback)});
    return reactive::AnyCancellable(
        [this, id] { std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; }); });
}

void FrameScheduler::tick(double now) {
    // Iterates a copy so callbacks may add or cancel entries during the tick. The id check skips
    // an entry that an earlier callback cancelled in this tick. An entry added during the tick
    // first runs on the next one.
    auto snapshot = callbacks_;
    for (auto& entry : snapshot) {
        bool alive = std::any_of(callbacks_.begin(), callbacks_.end(),
                                 [&](const Entry& e) { return e.id == entry.id; });
        if (alive) entry.callback(now);
    }
}

}  // namespace ui
