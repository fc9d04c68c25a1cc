#pragma once

#include <mutex>
#include <vector>

#include "haptics/HapticBackend.h"

namespace haptics {

// Keeps every signal in order, for tests and for anything that wants to show what would be felt.
class RecordingHapticBackend final : public HapticBackend {
public:
    void perform(const HapticSignal& signal) override {
        std::lock_guard lock(mutex_);
        signals_.push_back(signal);
    }
    std::vector<HapticSignal> signals() const {
        std::lock_guard lock(mutex_);
        return signals_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        signals_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<HapticSignal> signals_;
};

}  // namespace haptics
