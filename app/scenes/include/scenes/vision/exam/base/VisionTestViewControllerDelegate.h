#pragma once

#include <functional>

namespace vistrel {

// The screen that presented a test: it removes, in one step, everything it presented (the test's
// description, the test screen and the result above it) and then runs `completion`.
class VisionTestViewControllerDelegate {
public:
    virtual ~VisionTestViewControllerDelegate() = default;
    virtual void dismiss(bool animated, std::function<void()> completion) = 0;
};

}  // namespace vistrel
