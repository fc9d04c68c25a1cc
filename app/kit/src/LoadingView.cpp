/*
 * A half-transparent white overlay with a large violet spinner that starts animating when it is
 * created. The spinner is added and centered once construction finishes.
 */
#include "kit/LoadingView.h"

#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

LoadingView::LoadingView(ui::MakeKey, const ui::Rect& frame)
    : ui::View(frame),
      loadingView_(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::large)) {
    setBackgroundColor(ui::Color::white().withAlpha(0.5));
    loadingView_->setColor(Asset::violet().color());
    loadingView_->startAnimating();
}

void LoadingView::didConstruct() {
    ui::View::didConstruct();
    addSubview(loadingView_);
    auto spinner = ui::anchors(*loadingView_), self = ui::anchors(*this);
    // Only the center is pinned, so the spinner keeps its own size.
    ui::LayoutConstraint::activate({
        spinner.centerX().constraintEqualTo(self.centerX()),
        spinner.centerY().constraintEqualTo(self.centerY()),
    });
}

}  // namespace vistrel
