#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/BaseView.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/bars/VisionTestAnswerOptionsBarDelegate.h"
#include "scenes/vision/exam/bars/VisionTestOptionButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/StackView.h"

namespace vistrel {

// The bar at the bottom of a test screen: a question above a row of equally wide answer cards
// and, for the letter and colour tests, a wide "Nothing" card below the row. It shows whatever
// options it is given and reports the chosen card to its delegate; judging is the screen's.
// The screen gives it its place and a height of 200. Make with
// ui::make<VisionTestAnswerOptionsBar>(hasNothingOption).
class VisionTestAnswerOptionsBar : public BaseView {
public:
    static constexpr double rowWidth = 285;
    static constexpr double rowHeight = 50;
    static constexpr double spacing = 15;

    VisionTestAnswerOptionsBar(ui::MakeKey key, std::shared_ptr<Feedback> feedback, bool hasNothingOption);

    std::shared_ptr<VisionTestAnswerOptionsBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VisionTestAnswerOptionsBarDelegate>& delegate) {
        delegate_ = delegate;
    }

    // The text of the question label (no value when it is empty).
    std::optional<std::string> question() const;
    void setQuestion(std::optional<std::string> question);
    // The question label's number of lines.
    int questionLines() const { return questionLabel_->numberOfLines(); }
    void setQuestionLines(int lines) { questionLabel_->setNumberOfLines(lines); }

    // The options of the current question; nothing changes on screen until reloadOptions().
    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options) { options_ = std::move(options); }
    // Rebuilds the cards from options(), in order, and turns the "Nothing" card sky again.
    void reloadOptions();

    // The action of every card on touch-up inside.
    void onTap(VisionTestOptionButton& sender);

    const std::shared_ptr<ui::Label>& questionLabel() const { return questionLabel_; }
    const std::shared_ptr<ui::StackView>& optionsStackView() const { return optionsStackView_; }
    const std::shared_ptr<VisionTestOptionButton>& nothingButton() const { return nothingButton_; }
    bool hasNothingOption() const { return hasNothingOption_; }

protected:
    void setup() override;

private:
    [[nodiscard]] reactive::AnyCancellable addTapAction(VisionTestOptionButton& card);

    std::weak_ptr<VisionTestAnswerOptionsBarDelegate> delegate_;
    std::shared_ptr<Feedback> feedback_;
    std::vector<std::string> options_;
    std::shared_ptr<ui::Label> questionLabel_;
    std::shared_ptr<ui::StackView> optionsStackView_;
    std::shared_ptr<VisionTestOptionButton> nothingButton_;
    bool hasNothingOption_;
    reactive::AnyCancellable nothingTap_;
    reactive::CancellableSet cardTaps_;  // of the cards of the current options
};

}  // namespace vistrel
