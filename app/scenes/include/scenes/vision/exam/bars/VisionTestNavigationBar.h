#pragma once

#include <memory>
#include <optional>

#include "core/Eye.h"
#include "fundrel/Percent.h"
#include "fundrel_ui/ExtendedButton.h"
#include "kit/BaseView.h"
#include "kit/Feedback.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/bars/VisionTestNavigationBarDelegate.h"
#include "ui/controls/ImageView.h"
#include "ui/input/TapGestureRecognizer.h"
#include "ui/views/View.h"

namespace vistrel {

// The bar at the top of a test screen: a thin progress line along its bottom, two eye marks in
// the middle that show which eye is covered, and a close button on the right. The screen places it
// at the top of its safe area, 65 high. progress and closedEye are plain values: whoever changes
// one calls updateLayout() right after. Make with ui::make<VisionTestNavigationBar>().
class VisionTestNavigationBar : public BaseView {
public:
    // The width of the strip in the middle whose taps ask for the instruction again.
    static constexpr double eyesStripWidth = 100;

    VisionTestNavigationBar(ui::MakeKey key, std::shared_ptr<Feedback> feedback, const ui::Rect& frame = {});

    std::shared_ptr<VisionTestNavigationBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VisionTestNavigationBarDelegate>& delegate) {
        delegate_ = delegate;
    }

    // The fraction of the test done.
    fundrel::Percent progress() const { return progress_; }
    void setProgress(fundrel::Percent progress) { progress_ = progress; }
    // The covered eye; none while both eyes are open.
    std::optional<Eye> closedEye() const { return closedEye_; }
    void setClosedEye(std::optional<Eye> eye) { closedEye_ = eye; }

    const std::shared_ptr<ui::ImageView>& leftEyeView() const { return leftEyeView_; }
    const std::shared_ptr<ui::ImageView>& rightEyeView() const { return rightEyeView_; }
    // The filled part of the progress line, and its track.
    const std::shared_ptr<ui::View>& progressView() const { return progressView_; }
    const std::shared_ptr<ui::View>& progressContainer() const { return progressContainer_; }
    const std::shared_ptr<fundrel_ui::ExtendedButton>& closeButton() const { return closeButton_; }

    // Sizes the progress fill and picks the eye images.
    void updateLayout();
    // The close button's action.
    void closePressed();
    // The action of the bar's tap recognizer.
    void onTap(ui::TapGestureRecognizer& recognizer);

protected:
    void layoutSubviews() override;
    void setup() override;

private:
    std::weak_ptr<VisionTestNavigationBarDelegate> delegate_;
    std::shared_ptr<Feedback> feedback_;
    fundrel::Percent progress_ = fundrel::Percent::zero();
    std::optional<Eye> closedEye_;
    std::shared_ptr<ui::ImageView> leftEyeView_;
    std::shared_ptr<ui::ImageView> rightEyeView_;
    std::shared_ptr<ui::View> progressView_;
    std::shared_ptr<ui::View> progressContainer_;
    std::shared_ptr<fundrel_ui::ExtendedButton> closeButton_;
    reactive::AnyCancellable closeFeedback_;
    // Read from the bundle once per bar, not at every layout pass.
    ui::Image eyeOpenedImage_;
    ui::Image eyeClosedImage_;
};

}  // namespace vistrel
