/*
 * Model for one card in the test list. make subscribes the model weakly to the settings' finished
 * tests, so every change reruns update. update sets the Start color and shows a check icon only
 * for a test that is among the finished ones.
 */
#include "scenes/vision/list/VisionTestCellViewModel.h"

#include "resources/Asset.h"
#include "resources/ImageAsset.h"
#include "support/BindWeak.h"

namespace vistrel {

std::shared_ptr<VisionTestCellViewModel> VisionTestCellViewModel::make(VisionTest test, Settings& settings) {
    // The model is wrapped in a shared pointer before binding, because bindWeak takes it as one.
    // The subscription lives in the model's own subscriptions_.
    auto model = std::shared_ptr<VisionTestCellViewModel>(new VisionTestCellViewModel(test));
    bindWeak(settings.finishedTests.publisher(), model, &VisionTestCellViewModel::update)
        .store(model->subscriptions_);
    return model;
}

void VisionTestCellViewModel::update(const std::set<VisionTest>& finishedTests) {
    // The Start color is grass whether or not the test is finished.
    startColor = Asset::grass().color();
    // An empty image clears the check when the test is not in the set.
    accessory = finishedTests.contains(test_) ? ImageAsset{"success-check-icon"}.image() : ui::Image{};
}

}  // namespace vistrel
