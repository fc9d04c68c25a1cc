#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"

#include <optional>
#include <string>
#include <vector>

#include "kit/ApplyShadow.h"
#include "kit/RatioFit.h"
#include "resources/ImageAsset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestEngine.h"
#include "ui/views/Make.h"

namespace vistrel {

ColorBlindnessTestViewController::ColorBlindnessTestViewController(std::shared_ptr<AppWorld> world)
    : ColorBlindnessTestViewController(std::move(world), std::make_shared<ColorBlindnessTestViewModel>()) {}

ColorBlindnessTestViewController::ColorBlindnessTestViewController(
    std::shared_ptr<AppWorld> world, std::shared_ptr<ColorBlindnessTestViewModel> viewModel)
    : VisionTestViewController(world, std::make_unique<ColorBlindnessTestEngine>(viewModel),
                               ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world), true)),
      imageContainer_(std::make_shared<ui::View>()),
      imageView_(std::make_shared<ui::ImageView>()),
      viewModel_(std::move(viewModel)) {}

// The plate as a white-framed, softly shadowed square, as large as the space
// allows.
void ColorBlindnessTestViewController::setupContent() {
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageContainer_->addSubview(imageView_);
    constrainAspectFit(*imageView_, *imageContainer_, 1, 1);
    imageView_->setBackgroundColor(ui::Color::white());
    imageView_->layer().setBorderWidth(plateBorderWidth);
    imageView_->layer().setBorderColor(ui::Color::white());
    applyShadow(*imageView_, ui::Color::white(0, 0.1), 10, 5);
}

void ColorBlindnessTestViewController::bindItem() {
    auto self = weakSelf<ColorBlindnessTestViewController>();
    storeCancellable(viewModel_->currentItem.publisher()
                         .compactMap([](const std::optional<IshiharaItem>& item) { return item; })
                         .sink([self](const IshiharaItem& item) {
                             if (auto screen = self.lock())
                                 screen->imageView_->setImage(ImageAsset{item.asset}.image());
                         }));
    storeCancellable(viewModel_->currentOptions.publisher()
                         .filter([](const std::vector<std::string>& options) { return !options.empty(); })
                         .sink([self](const std::vector<std::string>& options) {
                             auto screen = self.lock();
                             if (!screen) return;
                             screen->answerBar()->setOptions(options);
                             screen->answerBar()->reloadOptions();
                         }));
}

}  // namespace vistrel
