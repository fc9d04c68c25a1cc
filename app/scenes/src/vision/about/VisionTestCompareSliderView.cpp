/*
 * Shows two pictures of one scene, normal and impaired, in the same place, split by a white
 * vertical line with a knob. Dragging near the line moves the split. progress_, from 0 to 1, is
 * the normal picture's share of the inner width. layoutContainers turns it into the frames of two
 * clipping containers, while each image view stays pinned to the whole slider so the two pictures
 * line up across the split. Images and caption texts are reached through static proxies.
 */
#include "scenes/vision/about/VisionTestCompareSliderView.h"

#include "VisionTestCompareLabel.h"
#include "fundrel/Clamped.h"
#include "kit/ApplyShadow.h"
#include "kit/UpdateShadowPath.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/Make.h"

namespace vistrel {

namespace {

using Slider = VisionTestCompareSliderView;

// Builds a proxy that forwards to the text proxy of whichever caption the member pointer names, so
// one helper serves both normal and bad titles.
AnyProxy<Slider, std::optional<std::string>> captionText(
    std::shared_ptr<VisionTestCompareLabel> Slider::*caption) {
    return AnyProxy<Slider, std::optional<std::string>>({
        [caption](const Slider& slider) { return VisionTestCompareLabel::text.get(*(slider.*caption)); },
        [caption](Slider& slider, std::optional<std::string> value) {
            VisionTestCompareLabel::text.set(*(slider.*caption), std::move(value));
        },
    });
}

}  // namespace

const AnyProxy<Slider, std::optional<std::string>> Slider::normalTitle =
    captionText(&Slider::normalTitleLabel_);
const AnyProxy<Slider, std::optional<std::string>> Slider::badTitle = captionText(&Slider::badTitleLabel_);
// through reads and writes the image of the named image-view member.
const AnyProxy<Slider, ui::Image> Slider::normalImage = AnyProxy<Slider, ui::Image>::through(
    &Slider::normalImageView_, &ui::ImageView::image, &ui::ImageView::setImage);
const AnyProxy<Slider, ui::Image> Slider::badImage = AnyProxy<Slider, ui::Image>::through(
    &Slider::badImageView_, &ui::ImageView::image, &ui::ImageView::setImage);

VisionTestCompareSliderView::VisionTestCompareSliderView(ui::MakeKey key)
    : BaseView(key),
      separator_(std::make_shared<ui::View>()),
      knotView_(std::make_shared<ui::ImageView>(Asset::compareKnot().image())),
      normalContainer_(std::make_shared<ui::View>()),
      normalImageView_(std::make_shared<ui::ImageView>()),
      normalTitleLabel_(ui::make<VisionTestCompareLabel>()),
      badContainer_(std::make_shared<ui::View>()),
      badImageView_(std::make_shared<ui::ImageView>()),
      badTitleLabel_(ui::make<VisionTestCompareLabel>()) {
    separator_->setBackgroundColor(ui::Color::white());
}

VisionTestCompareSliderView::~VisionTestCompareSliderView() = default;

void VisionTestCompareSliderView::setup() {
    setBackgroundColor(ui::Color::white());
    applyShadow(*this, ui::Color::black().withAlpha(0.1), 10, 5);

    // The line and knob are added after both pictures so they draw above them.
    addPicture(normalContainer_, normalImageView_, normalTitleLabel_);
    addPicture(badContainer_, badImageView_, badTitleLabel_);

    auto self = ui::anchors(*this);
    addSubview(separator_);
    auto line = ui::anchors(*separator_);
    ui::LayoutConstraint::activate({
        line.width().constraintEqualToConstant(separatorWidth),
        line.centerX().constraintEqualTo(ui::anchors(*normalContainer_).right()),
        line.centerY().constraintEqualTo(self.centerY()),
        line.height().constraintEqualTo(self.height()),
    });

    addSubview(knotView_);
    auto knot = ui::anchors(*knotView_);
    ui::LayoutConstraint::activate({
        knot.width().constraintEqualToConstant(knotSide),
        knot.height().constraintEqualToConstant(knotSide),
        knot.centerX().constraintEqualTo(line.centerX()),
        knot.centerY().constraintEqualTo(line.centerY()),
    });

    panRecognizer_ = std::make_shared<ui::PanGestureRecognizer>();
    auto me = std::static_pointer_cast<VisionTestCompareSliderView>(shared());
    panRecognizer_->addTarget(me, &VisionTestCompareSliderView::onPan);
    // The slider is its own gesture delegate, so gestureRecognizerShouldBegin can limit the pan to
    // drags that start near the line.
    panRecognizer_->setDelegate(me);
    addGestureRecognizer(panRecognizer_);

    // Applies the starting progress_ before the first layout pass.
    layoutContainers(progress_);
}

void VisionTestCompareSliderView::addPicture(const std::shared_ptr<ui::View>& container,
                                             const std::shared_ptr<ui::ImageView>& imageView,
                                             const std::shared_ptr<VisionTestCompareLabel>& caption) {
    // The container's frame is set by layoutContainers(); it only cuts the picture, which keeps
    // the slider's frame so that both pictures line up.
    addSubview(container);
    // Clipping hides the part of each full-size picture that lies outside its container's share.
    container->setClipsToBounds(true);
    container->addSubview(imageView);
    auto self = ui::anchors(*this);
    auto picture = ui::anchors(*imageView);
    ui::LayoutConstraint::activate({
        picture.left().constraintEqualTo(self.left()),
        picture.right().constraintEqualTo(self.right()),
        picture.top().constraintEqualTo(self.top()),
        picture.bottom().constraintEqualTo(self.bottom()),
    });

    container->addSubview(caption);
    auto box = ui::anchors(*container);
    auto capsule = ui::anchors(*caption);
    // The caption is centred in its container, so it moves to stay over the visible part as the
    // split changes. Its width comes from the caption's own constraints.
    ui::LayoutConstraint::activate({
        capsule.centerX().constraintEqualTo(box.centerX()),
        capsule.top().constraintEqualTo(box.top(), captionTop),
        capsule.height().constraintEqualToConstant(captionHeight),
    });
}

ui::Rect VisionTestCompareSliderView::innerRect() const {
    // The borderWidth inset on every side leaves a frame of the slider's white background around
    // the pictures.
    return bounds().insetBy(borderWidth, borderWidth);
}

void VisionTestCompareSliderView::layoutContainers(double progress) {
    ui::Rect inner = innerRect();
    // With an inner width of 300 and progress 0.4, the normal container is 120 wide and the bad
    // one is 180 wide, starting at inner.x + 120.
    double split = inner.width() * progress;
    normalContainer_->setFrame({inner.x(), inner.y(), split, inner.height()});
    badContainer_->setFrame({inner.x() + split, inner.y(), inner.width() - split, inner.height()});
}

void VisionTestCompareSliderView::onPan(ui::PanGestureRecognizer& recognizer) {
    // The translation is reset after each read, so moved is the step since the last callback.
    // Dividing it by the inner width turns points into progress.
    double moved = recognizer.translation(this).x;
    recognizer.setTranslation({0, 0}, this);
    double width = innerRect().width();
    // Before the slider has any width there is no scale, so the pan is ignored.
    if (width <= 0) return;
    // A 30-point drag on a 300-wide inner rect adds 0.1. The result is clamped to 0 through 1, so
    // the split stays within the pictures.
    progress_ = fundrel::clamped(progress_ + moved / width, 0.0, 1.0);
    layoutContainers(progress_);
}

void VisionTestCompareSliderView::layoutSubviews() {
    BaseView::layoutSubviews();
    // The shadow path and the container frames both derive from the bounds, so both are redone on
    // every layout.
    updateShadowPath(*this);
    layoutContainers(progress_);
}

bool VisionTestCompareSliderView::pointInside(ui::Point point, const ui::Event*) const {
    // The hit area widens by sideTouchMargin on the left and right only, not at the top or bottom.
    return bounds().insetBy(-sideTouchMargin, 0).contains(point);
}

bool VisionTestCompareSliderView::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    // Only the slider's own pan may begin, and only when it starts within grabDistance of the line
    // horizontally.
    if (&recognizer != panRecognizer_.get()) return false;
    ui::Rect reach = separator_->frame().insetBy(-grabDistance, 0);
    return reach.contains(recognizer.location(this));
}

}  // namespace vistrel
