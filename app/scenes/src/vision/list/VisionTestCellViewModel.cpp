#include "scenes/vision/list/VisionTestCellViewModel.h"

#include "resources/Asset.h"
#include "resources/ImageAsset.h"
#include "support/BindWeak.h"
#include "world/AppWorld.h"

namespace vistrel {

std::shared_ptr<VisionTestCellViewModel> VisionTestCellViewModel::make(VisionTest test) {
    auto model = std::shared_ptr<VisionTestCellViewModel>(new VisionTestCellViewModel(test));
    bindWeak(AppWorld::shared()->settings->finishedTests.publisher(), model, &VisionTestCellViewModel::update)
        .store(model->subscriptions_);
    return model;
}

void VisionTestCellViewModel::update(const std::set<VisionTest>& finishedTests) {
    startColor = Asset::grass().color();
    accessory = finishedTests.contains(test_) ? ImageAsset{"success-check-icon"}.image() : ui::Image{};
}

}  // namespace vistrel
