#pragma once

#include <memory>
#include <vector>

#include "kit/Popup.h"
#include "kit/PressableButton.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/instruction/VisionTestInstruction.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPageView.h"
#include "ui/controls/PageControl.h"
#include "ui/scrolling/ScrollView.h"
#include "ui/scrolling/ScrollViewDelegate.h"

namespace vistrel {

// The instruction pages of a test in a popup: the pages side by side in a paged scroll view, dots
// that follow the scrolling, and one button that leads through the pages and closes the popup
// after the last ("ok" for a single page, "next" otherwise). A closable popup also closes on a
// tap outside its card. Make with
// ui::make<VisionTestInstructionPopup>(feedback, instructions, closable).
class VisionTestInstructionPopup : public Popup, public ui::ScrollViewDelegate {
public:
    VisionTestInstructionPopup(ui::MakeKey key, std::shared_ptr<Feedback> feedback,
                               std::vector<VisionTestInstruction> instructions, bool closable);

    const std::vector<VisionTestInstruction>& instructions() const { return instructions_; }
    bool closable() const { return closable_; }
    // Made on first use.
    const std::shared_ptr<PressableButton>& nextButton();
    const std::shared_ptr<ui::PageControl>& pageControl();
    const std::vector<std::shared_ptr<VisionTestInstructionPageView>>& pageViews() const {
        return pageViews_;
    }
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

    // The button's action: the next page, or away after the last.
    void onNext();
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void viewDidLoad() override;
    void didTapOutside() override;

private:
    std::vector<VisionTestInstruction> instructions_;
    bool closable_;
    std::shared_ptr<PressableButton> nextButton_;
    std::shared_ptr<ui::PageControl> pageControl_;
    std::vector<std::shared_ptr<VisionTestInstructionPageView>> pageViews_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    reactive::AnyCancellable contentSizeObservation_;
};

}  // namespace vistrel
