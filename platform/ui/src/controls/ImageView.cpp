/*
 * Shows an image drawn with the context's tint color. The image is placed by content mode unless
 * it is resizable, in which case it fills the bounds.
 */
#include "ui/controls/ImageView.h"

#include "ui/drawing/GraphicsContext.h"

namespace ui {

ImageView::ImageView() {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(Image image) : ImageView() {
    image_ = std::move(image);
    if (image_) setFrame({{0, 0}, image_.size()});
}

void ImageView::setImage(Image image) {
    if (image_ == image) return;
    // The size counts as changed if the dimensions differ or if the view gains or loses an image.
    bool sizeChanged = image_.size() != image.size() || !image_ != !image;
    image_ = std::move(image);
    if (sizeChanged) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode) {
    if (contentMode_ == mode) return;
    contentMode_ = mode;
    setNeedsDisplay();
}

Size ImageView::intrinsicContentSize() const {
    // With no image there is no intrinsic metric either way, while sizeThatFits reports zero.
    if (!image_) return {noIntrinsicMetric, noIntrinsicMetric};
    return image_.size();
}

Size ImageView::sizeThatFits(Size) const {
    return image_ ? image_.size() : Size{};
}

void ImageView::tintColorDidChange() {
    setNeedsDisplay();
}

void ImageView::draw(GraphicsContext& context) const {
    if (!image_) return;
    Rect b = bounds();
    // A resizable image stretches over the whole bounds and ignores the content mode.
    Rect target = image_.isResizable() ? b : GraphicsContext::imageRect(image_.size(), b, contentMode_);
    context.drawImage(image_, target, context.tintColor());
}

}  // namespace ui
