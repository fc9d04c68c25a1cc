#pragma once

#include <memory>
#include <set>

#include "core/VisionTest.h"
#include "reactive/AnyCancellable.h"
#include "reactive/Published.h"
#include "ui/drawing/Image.h"
#include "ui/geometry/Color.h"
#include "world/Settings.h"

namespace vistrel {

// The state of one card of the test list: the check mark once the test is finished, and the
// colour of its Start button. It follows the finished tests of the user's settings for its whole
// life, so a card changes without the grid being reloaded.
class VisionTestCellViewModel final : public std::enable_shared_from_this<VisionTestCellViewModel> {
public:
    // Subscribes to the finished tests of `settings` at once: the current set arrives before this
    // returns.
    static std::shared_ptr<VisionTestCellViewModel> make(VisionTest test, Settings& settings);

    VisionTest test() const { return test_; }

    // The check mark ("success-check-icon") while the test is finished, else no image.
    reactive::Published<ui::Image> accessory{ui::Image{}};
    reactive::Published<ui::Color> startColor{ui::Color::clear()};

    void update(const std::set<VisionTest>& finishedTests);

private:
    explicit VisionTestCellViewModel(VisionTest test) : test_(test) {}

    VisionTest test_;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
