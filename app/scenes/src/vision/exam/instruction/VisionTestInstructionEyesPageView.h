#pragma once

#include <memory>
#include <optional>

#include "core/Eye.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPageView.h"
#include "ui/controls/ImageView.h"

namespace vistrel {

// The page that asks to cover one eye: two eyes side by side and, over the eye to cover, a hand
// that bounces while the page is in a window. Without an eye to cover both stay open and no hand
// shows.
class VisionTestInstructionEyesPageView : public VisionTestInstructionPageView {
public:
    static constexpr double bounceOffset = 25;
    static constexpr double bounceDuration = 1.5;

    VisionTestInstructionEyesPageView(ui::MakeKey key, std::shared_ptr<ui::ImageView> handView,
                                      std::shared_ptr<ui::ImageView> leftEyeView,
                                      std::shared_ptr<ui::ImageView> rightEyeView,
                                      std::optional<Eye> closedEye);

    const std::shared_ptr<ui::ImageView>& handView() const { return handView_; }
    const std::shared_ptr<ui::ImageView>& leftEyeView() const { return leftEyeView_; }
    const std::shared_ptr<ui::ImageView>& rightEyeView() const { return rightEyeView_; }
    std::optional<Eye> closedEye() const { return closedEye_; }

protected:
    void didMoveToWindow() override;
    void setup() override;

private:
    void startBounce();

    std::shared_ptr<ui::ImageView> handView_;
    std::shared_ptr<ui::ImageView> leftEyeView_;
    std::shared_ptr<ui::ImageView> rightEyeView_;
    std::optional<Eye> closedEye_;
};

}  // namespace vistrel
