#pragma once

#include <memory>

#include "kit/Feedback.h"
#include "world/AppWorld.h"

namespace vistrel {

// The kit's feedback given by the world: a press is a light haptic tap (through the world's haptics,
// so nothing while vibration is off) then the click; a popup whooshes high on its way in and low on
// its way out.
class WorldFeedback final : public Feedback {
public:
    explicit WorldFeedback(std::shared_ptr<AppWorld> world) : world_(std::move(world)) {}

    static std::shared_ptr<Feedback> make(std::shared_ptr<AppWorld> world) {
        return std::make_shared<WorldFeedback>(std::move(world));
    }

    void press() override;
    void popupTransition(bool presenting) override;

private:
    std::shared_ptr<AppWorld> world_;
};

}  // namespace vistrel
