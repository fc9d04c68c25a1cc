/*
 * Builds the screen for tests made of questions about a picture. The test kind picks both the
 * question list and the image: visual field and astigmatism each get their own, and any other kind
 * gets no questions and an empty image view. The view model holding those questions is shared with
 * a VisionTestQuestionsEngine handed to the base VisionTestViewController. setupContent gives the
 * answer bar room for question text and squares the picture. bindItem sends each non-empty
 * question to show.
 */
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"

#include <optional>
#include <vector>

#include "kit/RatioFit.h"
#include "resources/ImageAsset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsEngine.h"
#include "support/BindWeak.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

// Any kind other than the two listed gets an empty list, which the engine treats as already
// finished.
std::vector<VisionTestQuestion> questionsOf(VisionTest test) {
    switch (test) {
        case VisionTest::visualField:
            return VisionTestQuestion::visualField();
        case VisionTest::astigmatism:
            return VisionTestQuestion::astigmatism();
        default:
            return {};
    }
}

// The picture the questions are about; a test without one shows an empty view.
std::shared_ptr<ui::ImageView> makeImageView(VisionTest test) {
    switch (test) {
        case VisionTest::visualField:
            return std::make_shared<ui::ImageView>(ImageAsset{"amsler-grid"}.image());
        case VisionTest::astigmatism:
            return std::make_shared<ui::ImageView>(ImageAsset{"astigmatism-image"}.image());
        default:
            return std::make_shared<ui::ImageView>();
    }
}

}  // namespace

VisionTestQuestionsViewController::VisionTestQuestionsViewController(ui::MakeKey key,
                                                                     std::shared_ptr<AppWorld> world,
                                                                     VisionTest test)
    : VisionTestQuestionsViewController(key, std::move(world), test,
                                        std::make_shared<VisionTestQuestionsViewModel>(questionsOf(test))) {}

// This screen passes false to the answer bar where the other screens pass true. As elsewhere, the
// engine copies viewModel before viewModel_ moves it.
VisionTestQuestionsViewController::VisionTestQuestionsViewController(
    ui::MakeKey key, std::shared_ptr<AppWorld> world, VisionTest test,
    std::shared_ptr<VisionTestQuestionsViewModel> viewModel)
    : VisionTestViewController(key, world, std::make_unique<VisionTestQuestionsEngine>(test, viewModel),
                               ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world), false)),
      imageContainer_(std::make_shared<ui::View>()),
      imageView_(makeImageView(test)),
      viewModel_(std::move(viewModel)) {}

void VisionTestQuestionsViewController::setupContent() {
    // Reserves questionLines lines in the answer bar for the question text.
    answerBar()->setQuestionLines(questionLines);
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageContainer_->addSubview(imageView_);
    // A 1:1 ratio keeps the picture square inside its container.
    constrainAspectFit(*imageView_, *imageContainer_, 1, 1);
}

void VisionTestQuestionsViewController::bindItem() {
    // Empty questions are skipped, and the binding holds the controller weakly.
    bindWeak(viewModel_->question.publisher().compactMap(
                 [](const std::optional<VisionTestQuestion>& question) { return question; }),
             weakSelf<VisionTestQuestionsViewController>(), &VisionTestQuestionsViewController::show)
        .store(subscriptions_);
}

void VisionTestQuestionsViewController::show(const VisionTestQuestion& question) {
    answerBar()->setOptions(question.options);
    answerBar()->reloadOptions();
    // Unlike the letter screens, this one also shows the question text itself.
    answerBar()->setQuestion(question.question);
}

}  // namespace vistrel
