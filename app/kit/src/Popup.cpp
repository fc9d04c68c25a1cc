#include "kit/Popup.h"

#include "fundrel_ui/Fill.h"
#include "kit/ApplyShadow.h"
#include "kit/PopupTransitioningDelegate.h"
#include "kit/SizeConstraints.h"
#include "kit/UpdateShadowPath.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

Popup::Popup(ui::MakeKey key, ContentSize contentSize, std::shared_ptr<Feedback> feedback)
    : BaseViewController(key),
      contentSize_(contentSize),
      feedback_(std::move(feedback)),
      contentView_(std::make_shared<ui::View>()),
      workspace_(std::make_shared<ui::View>()),
      blurView_(std::make_shared<BlurView>(ui::BlurEffect::Style::dark)) {
    // The blur's fraction must hold where it is set, not run out to the end.
    blurView_->animator()->setPausesOnCompletion(true);
    setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
    setStrongTransitioningDelegate(std::make_shared<PopupTransitioningDelegate>(feedback_));
}

void Popup::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::clear());
    fundrel_ui::fill(blurView_, *root);
    fundrel_ui::fill(workspace_, *root);

    contentView_->setBackgroundColor(ui::Color::white());
    contentView_->layer().setCornerRadius(cornerRadius);
    applyShadow(*contentView_, ui::Color::white(0, 0.1), 10, 5);
    workspace_->addSubview(contentView_);
    auto constraints = sizeConstraints(*contentView_, contentSize_.size());
    auto card = ui::anchors(*contentView_), space = ui::anchors(*workspace_);
    constraints.push_back(card.centerX().constraintEqualTo(space.centerX()));
    constraints.push_back(card.centerY().constraintEqualTo(space.centerY()));
    ui::LayoutConstraint::activate(constraints);

    // The card's buttons still get their touches.
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->setCancelsTouchesInView(false);
    tap->addTarget(std::static_pointer_cast<Popup>(shared()), &Popup::onTap);
    root->addGestureRecognizer(tap);
}

void Popup::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    blurView_->setIntensity(blurIntensity);
    // The card gets its frame when the workspace lays out, below the root: place it first, so the
    // shadow path follows the card's final bounds.
    workspace_->layoutIfNeeded();
    updateShadowPath(*contentView_);
}

void Popup::onTap(ui::TapGestureRecognizer& recognizer) {
    if (recognizer.state() != ui::GestureRecognizer::State::ended) return;
    auto location = recognizer.location(workspace_.get());
    if (!contentView_->frame().contains(location)) didTapOutside();
}

}  // namespace vistrel
