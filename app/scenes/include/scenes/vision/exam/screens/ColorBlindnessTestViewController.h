#pragma once

#include <memory>

#include "core/ColorBlindnessTestViewModel.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/views/View.h"

namespace vistrel {

// The colour test: one colour plate at a time in a white frame, with both eyes open. Make with
// ui::make<T>().
class ColorBlindnessTestViewController final : public VisionTestViewController {
public:
    static constexpr double plateBorderWidth = 6;

    ColorBlindnessTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world);
    // A run of the caller's engine (tests).
    ColorBlindnessTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world,
                                     std::shared_ptr<ColorBlindnessTestViewModel> viewModel);

    const std::shared_ptr<ui::View>& imageContainer() const { return imageContainer_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ColorBlindnessTestViewModel>& viewModel() const { return viewModel_; }

protected:
    std::shared_ptr<ui::View> contentView() const override { return imageContainer_; }
    void setupContent() override;
    void bindItem() override;

private:
    std::shared_ptr<ui::View> imageContainer_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ColorBlindnessTestViewModel> viewModel_;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
