#pragma once

#include <memory>

#include "core/VisionTest.h"
#include "fundrel_ui/ExtendedButton.h"
#include "kit/BaseViewController.h"
#include "kit/Feedback.h"
#include "kit/GradientView.h"
#include "kit/PressableButton.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/about/VisionTestAboutViewControllerDelegate.h"
#include "scenes/vision/about/VisionTestCompareSliderView.h"
#include "ui/controls/Label.h"
#include "ui/scrolling/ScrollView.h"

namespace vistrel {

// What a test is about, before it starts: its title with a close button, the comparison slider
// of normal and impaired sight, the description scrolling between two fades, and Start. Close and
// Start go to the delegate, which decides; without one they do nothing.
// The slider, the title and the description are made when the view loads.
class VisionTestAboutViewController : public BaseViewController {
public:
    static constexpr double sideMargin = 30;  // on each side of the title, slider and description
    static constexpr double sliderAspect = 0.65625;
    static constexpr double titleHeight = 70;
    static constexpr double topFadeHeight = 5;
    static constexpr double bottomFadeHeight = 40;

    // Its buttons give `feedback` on touch-down.
    VisionTestAboutViewController(ui::MakeKey key, std::shared_ptr<Feedback> feedback, VisionTest test);

    std::shared_ptr<VisionTestAboutViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VisionTestAboutViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }
    VisionTest test() const { return test_; }

    const std::shared_ptr<VisionTestCompareSliderView>& compareSliderView() const {
        return compareSliderView_;
    }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<PressableButton>& startButton() const { return startButton_; }
    const std::shared_ptr<GradientView>& bottomGradientView() const { return bottomGradientView_; }
    const std::shared_ptr<GradientView>& topGradientView() const { return topGradientView_; }
    const std::shared_ptr<ui::ScrollView>& descriptionScrollView() const { return descriptionScrollView_; }
    const std::shared_ptr<fundrel_ui::ExtendedButton>& closeButton() const { return closeButton_; }

    // Close's action: the delegate's visionTestAboutDidCancel.
    void cancel();
    // Start's action: the delegate's visionTestAbout(_, didStart:) with the screen's test.
    void start();

protected:
    void viewDidLoad() override;

private:
    void makeViews();
    void layout();

    std::weak_ptr<VisionTestAboutViewControllerDelegate> delegate_;
    VisionTest test_;
    std::shared_ptr<VisionTestCompareSliderView> compareSliderView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descriptionLabel_;
    std::shared_ptr<PressableButton> startButton_;
    std::shared_ptr<GradientView> bottomGradientView_;
    std::shared_ptr<GradientView> topGradientView_;
    std::shared_ptr<ui::ScrollView> descriptionScrollView_;
    std::shared_ptr<fundrel_ui::ExtendedButton> closeButton_;
    reactive::AnyCancellable closeFeedback_;
    reactive::AnyCancellable contentSizeObservation_;
};

}  // namespace vistrel
