#pragma once

#include <memory>
#include <optional>

#include "core/VisualAcuityTestViewModel.h"
#include "reactive/AnyCancellable.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "ui/controls/Label.h"

namespace vistrel {

// The acuity test: one letter whose physical size on the screen follows the acuity level, read at
// the test distance, eye by eye. Make with ui::make<T>().
class VisualAcuityTestViewController final : public VisionTestViewController {
public:
    // A letter's font size per point of letter height: the em over the capital height of the face
    // the letters are drawn in, read from the face's own metrics once.
    static double fontSizePerLetterHeight();

    VisualAcuityTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world);
    // A run of the caller's engine (tests).
    VisualAcuityTestViewController(ui::MakeKey key, std::shared_ptr<AppWorld> world,
                                   std::shared_ptr<VisualAcuityTestViewModel> viewModel);

    const std::shared_ptr<ui::Label>& letterView() const { return letterView_; }
    const std::shared_ptr<VisualAcuityTestViewModel>& viewModel() const { return viewModel_; }

    // Puts a newly published question on screen: its options, its letter at the size of its level.
    void show(const VisualAcuityTestQuestion& question);

    // The font size that draws a letter of `acuity` for the test distance on the current screen.
    static double fontSize(double acuity);

protected:
    // The letter keeps its physical size when the screen changes under it (the window moved to a
    // display of another scale or density).
    void viewDidLayoutSubviews() override;
    std::shared_ptr<ui::View> contentView() const override { return letterView_; }
    void bindItem() override;

private:
    std::shared_ptr<ui::Label> letterView_;
    std::shared_ptr<VisualAcuityTestViewModel> viewModel_;
    // The level of the letter on screen, once one shows.
    std::optional<double> shownAcuity_;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
