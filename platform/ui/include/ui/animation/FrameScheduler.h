#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "reactive/AnyCancellable.h"

namespace ui {

// Work that runs once per frame of a host, before layout and paint: animations step here. Hosts
// call tick() with the clock's time; callbacks run in the order they were added.
class FrameScheduler {
public:
    static FrameScheduler& shared();

    using Callback = std::function<void(double now)>;
    [[nodiscard]] reactive::AnyCancellable addCallback(Callback callback);
    void tick(double now);
    // Whether something wants the next frame soon (an animation is running).
    bool isActive() const { return !callbacks_.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
    };
    std::vector<Entry> callbacks_;
    std::uint64_t nextId_ = 1;
};

}  // namespace ui
