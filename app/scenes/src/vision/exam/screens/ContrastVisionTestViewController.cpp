#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"

#include <optional>

#include "resources/AppFont.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/screens/ContrastVisionTestEngine.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

std::shared_ptr<ui::Label> makeLetterView() {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(ui::Color::black());
    label->setFont(appFont(150, ui::FontWeight::regular));
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

}  // namespace

ContrastVisionTestViewController::ContrastVisionTestViewController(std::shared_ptr<AppWorld> world)
    : ContrastVisionTestViewController(std::move(world), std::make_shared<ContrastVisionTestViewModel>()) {}

ContrastVisionTestViewController::ContrastVisionTestViewController(
    std::shared_ptr<AppWorld> world, std::shared_ptr<ContrastVisionTestViewModel> viewModel)
    : VisionTestViewController(world, std::make_unique<ContrastVisionTestEngine>(viewModel),
                               ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world), true)),
      letterView_(makeLetterView()),
      viewModel_(std::move(viewModel)) {}

void ContrastVisionTestViewController::bindItem() {
    auto self = weakSelf<ContrastVisionTestViewController>();
    storeCancellable(
        viewModel_->question.publisher()
            .compactMap([](const std::optional<ContrastVisionTestQuestion>& question) { return question; })
            .sink([self](const ContrastVisionTestQuestion& question) {
                if (auto screen = self.lock()) screen->show(question);
            }));
}

void ContrastVisionTestViewController::show(const ContrastVisionTestQuestion& question) {
    answerBar()->setOptions(question.options);
    answerBar()->reloadOptions();
    letterView_->setText(question.letter);
    letterView_->setTextColor(ui::Color::white(0, question.opacity));
}

}  // namespace vistrel
