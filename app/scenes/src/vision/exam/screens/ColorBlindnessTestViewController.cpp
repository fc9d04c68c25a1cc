/*
 * Builds the color blindness screen, which shows the current plate image and the answer options
 * supplied by the view model. The two-argument constructor makes a fresh view model. The
 * three-argument one shares the given view model with a ColorBlindnessTestEngine handed to the
 * base VisionTestViewController, so the engine and the screen read and change the same state.
 * setupContent frames the plate. bindItem subscribes weakly to the view model, so each new item
 * swaps the image and each non-empty option list reloads the answer bar.
 */
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"

#include <optional>
#include <string>
#include <vector>

#include "kit/ApplyShadow.h"
#include "kit/RatioFit.h"
#include "resources/ImageAsset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestEngine.h"
#include "support/BindWeak.h"
#include "ui/views/Make.h"

namespace vistrel {

// Delegates to the three-argument constructor with a new view model.
ColorBlindnessTestViewController::ColorBlindnessTestViewController(ui::MakeKey key,
                                                                   std::shared_ptr<AppWorld> world)
    : ColorBlindnessTestViewController(key, std::move(world),
                                       std::make_shared<ColorBlindnessTestViewModel>()) {}

// The base class is initialized before the members, so the engine takes its copy of viewModel
// before viewModel_ moves it.
ColorBlindnessTestViewController::ColorBlindnessTestViewController(
    ui::MakeKey key, std::shared_ptr<AppWorld> world, std::shared_ptr<ColorBlindnessTestViewModel> viewModel)
    : VisionTestViewController(key, world, std::make_unique<ColorBlindnessTestEngine>(viewModel),
                               ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world), true)),
      imageContainer_(std::make_shared<ui::View>()),
      imageView_(std::make_shared<ui::ImageView>()),
      viewModel_(std::move(viewModel)) {}

// The plate as a white-framed, softly shadowed square, as large as the space
// allows.
void ColorBlindnessTestViewController::setupContent() {
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageContainer_->addSubview(imageView_);
    // A 1:1 ratio keeps the plate square inside its container.
    constrainAspectFit(*imageView_, *imageContainer_, 1, 1);
    imageView_->setBackgroundColor(ui::Color::white());
    imageView_->layer().setBorderWidth(plateBorderWidth);
    imageView_->layer().setBorderColor(ui::Color::white());
    applyShadow(*imageView_, ui::Color::white(0, 0.1), 10, 5);
}

void ColorBlindnessTestViewController::bindItem() {
    // Both subscriptions hold the screen only weakly and live in subscriptions_.
    auto self = weakSelf<ColorBlindnessTestViewController>();
    // compactMap drops empty items, so clearing the item leaves the last plate on screen.
    bindWeak(viewModel_->currentItem.publisher().compactMap(
                 [](const std::optional<IshiharaItem>& item) { return item; }),
             self,
             [](ColorBlindnessTestViewController& screen, const IshiharaItem& item) {
                 screen.imageView_->setImage(ImageAsset{item.asset}.image());
             })
        .store(subscriptions_);
    // Empty option lists are filtered out, so the answer bar keeps its previous options.
    bindWeak(viewModel_->currentOptions.publisher().filter(
                 [](const std::vector<std::string>& options) { return !options.empty(); }),
             self,
             [](ColorBlindnessTestViewController& screen, const std::vector<std::string>& options) {
                 // Options are set first and then reloaded, the same order the other screens use.
                 screen.answerBar()->setOptions(options);
                 screen.answerBar()->reloadOptions();
             })
        .store(subscriptions_);
}

}  // namespace vistrel
