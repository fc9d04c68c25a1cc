#pragma once

#include <memory>

#include "foundation/Replaceable.h"
#include "haptics/HapticSignal.h"

namespace haptics {

// Where generators send their signals. The process has one current backend; the desktop one only
// writes a debug line, since a desktop has nothing to vibrate. Tests put a recorder in the slot.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual void perform(const HapticSignal& signal) = 0;

    // The backend in slot(), else the desktop one.
    static std::shared_ptr<HapticBackend> current();
    static foundation::Replaceable<std::shared_ptr<HapticBackend>>& slot();
};

}  // namespace haptics
