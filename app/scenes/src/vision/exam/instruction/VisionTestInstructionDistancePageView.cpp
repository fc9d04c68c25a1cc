/*
 * The distance instruction page shows the keep-away message and a distance picture, centred 40
 * points above the bottom of the page.
 */
#include "VisionTestInstructionDistancePageView.h"

#include "resources/ImageAsset.h"
#include "scenes/vision/exam/instruction/VisionTestInstruction.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

void VisionTestInstructionDistancePageView::setup() {
    VisionTestInstructionPageView::setup();
    // The text comes from VisionTestInstruction, so the page says the same as the instruction does
    // elsewhere.
    setMessage(VisionTestInstruction::keepAwayCM().text());

    auto picture = std::make_shared<ui::ImageView>(ImageAsset{"vision-intro-distance"}.image());
    addSubview(picture);
    auto image = ui::anchors(*picture), page = ui::anchors(*this);
    ui::LayoutConstraint::activate({
        image.bottom().constraintEqualTo(page.bottom(), -40),
        image.centerX().constraintEqualTo(page.centerX()),
    });
}

}  // namespace vistrel
