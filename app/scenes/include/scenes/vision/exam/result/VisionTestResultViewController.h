#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/BaseViewController.h"
#include "kit/Feedback.h"
#include "kit/PressableButton.h"
#include "scenes/vision/exam/result/VisionTestResultEyeView.h"
#include "ui/controls/Label.h"
#include "ui/geometry/Color.h"

namespace vistrel {

// The screen at the end of a test: "Results", one eye per eye in the colour of its grade with its
// value below, the advice to see a professional, the disclaimer and Done. It only shows what the
// test screen gives it; Done runs the test screen's action, which dismisses the whole stack.
// The eye values and colours forward to the eye views at once, before or after the view loads.
class VisionTestResultViewController : public BaseViewController {
public:
    VisionTestResultViewController(ui::MakeKey key, std::shared_ptr<Feedback> feedback,
                                   std::function<void()> onDone);

    std::optional<std::string> leftEyeValue() const { return leftEyeView_->value(); }
    void setLeftEyeValue(std::optional<std::string> value) { leftEyeView_->setValue(std::move(value)); }
    ui::Color leftEyeColor() const { return leftEyeView_->eyeColor(); }
    void setLeftEyeColor(ui::Color color) { leftEyeView_->setEyeColor(color); }
    std::optional<std::string> rightEyeValue() const { return rightEyeView_->value(); }
    void setRightEyeValue(std::optional<std::string> value) { rightEyeView_->setValue(std::move(value)); }
    ui::Color rightEyeColor() const { return rightEyeView_->eyeColor(); }
    void setRightEyeColor(ui::Color color) { rightEyeView_->setEyeColor(color); }

    const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<ui::Label>& disclaimerLabel() const { return disclaimerLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PressableButton>& doneButton() const { return doneButton_; }
    const std::shared_ptr<VisionTestResultEyeView>& leftEyeView() const { return leftEyeView_; }
    const std::shared_ptr<VisionTestResultEyeView>& rightEyeView() const { return rightEyeView_; }

    // Done's action: runs onDone. The screen does not dismiss itself.
    void finish();

protected:
    void viewDidLoad() override;

private:
    std::function<void()> onDone_;
    std::shared_ptr<ui::Label> messageLabel_;
    std::shared_ptr<ui::Label> disclaimerLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PressableButton> doneButton_;
    std::shared_ptr<VisionTestResultEyeView> leftEyeView_;
    std::shared_ptr<VisionTestResultEyeView> rightEyeView_;
};

}  // namespace vistrel
