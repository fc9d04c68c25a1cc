/*
 * Builds the contrast vision screen: one large letter with the answer bar. The letter's shade
 * comes from each question's opacity. As in the other screens, the three-argument constructor
 * shares one view model between this controller and the engine handed to the base
 * VisionTestViewController. bindItem sends each non-empty question to show, which loads the
 * options and sets the letter and its opacity.
 */
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"

#include <optional>

#include "resources/AppFont.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/screens/ContrastVisionTestEngine.h"
#include "support/BindWeak.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

// A 150-point centered letter. Its black color is only a starting value, because show replaces it.
std::shared_ptr<ui::Label> makeLetterView() {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(ui::Color::black());
    label->setFont(appFont(150, ui::FontWeight::regular));
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

}  // namespace

ContrastVisionTestViewController::ContrastVisionTestViewController(ui::MakeKey key,
                                                                   std::shared_ptr<AppWorld> world)
    : ContrastVisionTestViewController(key, std::move(world),
                                       std::make_shared<ContrastVisionTestViewModel>()) {}

// The engine copies viewModel in the base initializer before viewModel_ moves it, since base
// classes are built before members.
ContrastVisionTestViewController::ContrastVisionTestViewController(
    ui::MakeKey key, std::shared_ptr<AppWorld> world, std::shared_ptr<ContrastVisionTestViewModel> viewModel)
    : VisionTestViewController(key, world, std::make_unique<ContrastVisionTestEngine>(viewModel),
                               ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world), true)),
      letterView_(makeLetterView()),
      viewModel_(std::move(viewModel)) {}

void ContrastVisionTestViewController::bindItem() {
    // Empty questions are skipped. show runs only while the controller is still alive.
    bindWeak(viewModel_->question.publisher().compactMap(
                 [](const std::optional<ContrastVisionTestQuestion>& question) { return question; }),
             weakSelf<ContrastVisionTestViewController>(), &ContrastVisionTestViewController::show)
        .store(subscriptions_);
}

void ContrastVisionTestViewController::show(const ContrastVisionTestQuestion& question) {
    answerBar()->setOptions(question.options);
    answerBar()->reloadOptions();
    letterView_->setText(question.letter);
    // The question's opacity goes into the letter color, so the letter shows more or less strongly
    // from question to question.
    letterView_->setTextColor(ui::Color::white(0, question.opacity));
}

}  // namespace vistrel
