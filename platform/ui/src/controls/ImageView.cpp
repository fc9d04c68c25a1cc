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
    if (!image_) return {noIntrinsicMetric, noIntrinsicMetric};
    return image_.size();
}

Size ImageView::sizeThatFits(Size) const {
    return image_ ? image_.size() : Size{};
}

void ImageView::tintColorDidChange() {
    setNeedsDisplay();
}

Rect ImageView::imageTarget() const {
    Rect b = bounds();
    return image_.isResizable() ? b : GraphicsContext::imageRect(image_.size(), b, contentMode_);
}

void ImageView::draw(GraphicsContext& context) const {
    if (!image_) return;
    context.drawImage(image_, imageTarget(), context.tintColor());
}

Rect ImageView::contentExtent() const {
    // A picture that fills or keeps its size may reach past the bounds.
    return image_ ? bounds().unionWith(imageTarget()) : bounds();
}

}  // namespace ui
