#include "scenes/vision/list/VisionTestCellViewModel.h"

#include "resources/Asset.h"
#include "resources/ImageAsset.h"

namespace vistrel {

std::shared_ptr<VisionTestCellViewModel> VisionTestCellViewModel::make(VisionTest test, Settings& settings) {
    auto model = std::shared_ptr<VisionTestCellViewModel>(new VisionTestCellViewModel(test));
    std::weak_ptr<VisionTestCellViewModel> weak = model;
    model->storeCancellable(
        settings.finishedTests.publisher().sink([weak](const std::set<VisionTest>& finished) {
            if (auto self = weak.lock()) self->update(finished);
        }));
    return model;
}

void VisionTestCellViewModel::update(const std::set<VisionTest>& finishedTests) {
    startColor = Asset::grass().color();
    accessory = finishedTests.contains(test_) ? ImageAsset{"success-check-icon"}.image() : ui::Image{};
}

}  // namespace vistrel
