#pragma once

#include <memory>

#include "core/ContrastVisionTestViewModel.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "ui/controls/Label.h"

namespace vistrel {

// The contrast test: one large letter, drawn ever fainter, eye by eye. Make with ui::make<T>().
class ContrastVisionTestViewController final : public VisionTestViewController {
public:
    ContrastVisionTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world);
    // A run of the caller's engine (tests).
    ContrastVisionTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world,
                                     std::shared_ptr<ContrastVisionTestViewModel> viewModel);

    const std::shared_ptr<ui::Label>& letterView() const { return letterView_; }
    const std::shared_ptr<ContrastVisionTestViewModel>& viewModel() const { return viewModel_; }

    // Puts a newly published question on screen: its options, its letter at its opacity.
    void show(const ContrastVisionTestQuestion& question);

protected:
    std::shared_ptr<ui::View> contentView() const override { return letterView_; }
    void bindItem() override;

private:
    std::shared_ptr<ui::Label> letterView_;
    std::shared_ptr<ContrastVisionTestViewModel> viewModel_;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
