#pragma once

#include <memory>

#include "haptics/HapticSignal.h"

namespace haptics {

// Where generators send their signals. The process has one current backend; the desktop one only
// writes a debug line, since a desktop has nothing to vibrate. Tests install a recorder.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual void perform(const HapticSignal& signal) = 0;

    static std::shared_ptr<HapticBackend> current();
    // Installs `backend` (an empty pointer restores the desktop backend) and returns the previous one.
    static std::shared_ptr<HapticBackend> setCurrent(std::shared_ptr<HapticBackend> backend);
};

}  // namespace haptics
