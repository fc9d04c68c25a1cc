/*
 * A tab screen that shows only the given name, in bold ash text, centered in a 60-point band at
 * the top of the safe area.
 */
#include "scenes/home/PendingTabScene.h"

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"

namespace vistrel {

PendingTabScene::PendingTabScene(std::string name)
    : nameLabel_(std::make_shared<ui::Label>(std::move(name))) {
    nameLabel_->setFont(appFont(24, ui::FontWeight::bold));
    nameLabel_->setTextColor(Asset::ash().color());
}

void PendingTabScene::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The label is made in the constructor, but it joins the view only once the view loads.
    view()->addSubview(nameLabel_);
    auto name = ui::anchors(*nameLabel_), safe = ui::anchors(ui::safeAreaLayoutGuide(*view()));
    ui::LayoutConstraint::activate({
        name.top().constraintEqualTo(safe.top()),
        name.centerX().constraintEqualTo(safe.centerX()),
        name.height().constraintEqualToConstant(60),
    });
}

}  // namespace vistrel
