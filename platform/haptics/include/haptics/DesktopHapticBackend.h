#pragma once

#include <functional>
#include <string_view>

#include "haptics/HapticBackend.h"

namespace haptics {

// Nothing is felt on a desktop: each signal becomes one debug log line ("haptics: impact(light)").
// The line goes to standard error in debug builds unless another writer is given.
class DesktopHapticBackend final : public HapticBackend {
public:
    using LineWriter = std::function<void(std::string_view)>;

    DesktopHapticBackend();
    explicit DesktopHapticBackend(LineWriter writer) : writer_(std::move(writer)) {}

    void perform(const HapticSignal& signal) override;

private:
    LineWriter writer_;
};

}  // namespace haptics
