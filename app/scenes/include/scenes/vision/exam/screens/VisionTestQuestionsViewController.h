#pragma once

#include <memory>

#include "core/VisionTest.h"
#include "core/VisionTestQuestionsViewModel.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/views/View.h"

namespace vistrel {

// The visual field and the astigmatism tests: a picture (the Amsler grid, the line figure) and
// yes/no questions about it, eye by eye. Make with ui::make<T>(test).
class VisionTestQuestionsViewController final : public VisionTestViewController {
public:
    static constexpr int questionLines = 3;

    VisionTestQuestionsViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world, VisionTest test);

    const std::shared_ptr<ui::View>& imageContainer() const { return imageContainer_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<VisionTestQuestionsViewModel>& viewModel() const { return viewModel_; }

    // Puts a newly published question on screen: its text above its options.
    void show(const VisionTestQuestion& question);

protected:
    std::shared_ptr<ui::View> contentView() const override { return imageContainer_; }
    void setupContent() override;
    void bindItem() override;

private:
    VisionTestQuestionsViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world, VisionTest test,
                                      std::shared_ptr<VisionTestQuestionsViewModel> viewModel);

    std::shared_ptr<ui::View> imageContainer_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<VisionTestQuestionsViewModel> viewModel_;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
