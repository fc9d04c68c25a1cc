/*
 * A caption capsule: a bold, centred label on 80% white that layoutSubviews rounds into a pill.
 * Its text is exposed as an optional string through the static text proxy.
 */
#include "VisionTestCompareLabel.h"

#include <algorithm>

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

const AnyProxy<VisionTestCompareLabel, std::optional<std::string>> VisionTestCompareLabel::text{{
    [](const VisionTestCompareLabel& capsule) -> std::optional<std::string> {
        const auto& value = capsule.label_->text();
        // An empty label reads as no value, and setting no value writes an empty text, so through
        // the proxy the two cannot be told apart.
        if (value.empty()) return std::nullopt;
        return value;
    },
    [](VisionTestCompareLabel& capsule, std::optional<std::string> value) {
        capsule.label_->setText(std::move(value).value_or(""));
    },
}};

VisionTestCompareLabel::VisionTestCompareLabel(ui::MakeKey key)
    : BaseView(key), label_(std::make_shared<ui::Label>()) {
    label_->setTextColor(Asset::ash().color());
    label_->setTextAlignment(ui::TextAlignment::center);
    label_->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);
    label_->setFont(appFont(14, ui::FontWeight::bold));
}

void VisionTestCompareLabel::setup() {
    setBackgroundColor(ui::Color::white().withAlpha(0.8));
    addSubview(label_);
    auto capsule = ui::anchors(*this);
    auto text = ui::anchors(*label_);
    auto atLeast = text.width().constraintGreaterThanOrEqualToConstant(minimumLabelWidth);
    // At priority 500 the 50-point minimum gives way to required constraints. A capsule forced
    // narrower than 70 therefore shrinks the label instead of breaking the layout.
    atLeast->setPriority(500);
    ui::LayoutConstraint::activate({
        text.width().constraintEqualTo(capsule.width(), -padding),
        atLeast,
        text.height().constraintEqualTo(capsule.height()),
        text.centerX().constraintEqualTo(capsule.centerX()),
        text.centerY().constraintEqualTo(capsule.centerY()),
    });
}

void VisionTestCompareLabel::layoutSubviews() {
    BaseView::layoutSubviews();
    ui::Size size = bounds().size;
    // Half the shorter side makes both ends fully round: a capsule 30 high and 100 wide gets a
    // radius of 15. This is redone on every layout, so the shape follows size changes.
    layer().setCornerRadius(std::min(size.width, size.height) / 2);
}

}  // namespace vistrel
