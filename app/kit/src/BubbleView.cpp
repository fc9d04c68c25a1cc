/*
 * A control that shows its icon, or its image when there is no icon, aspect-fit inside a content
 * view inset from its edges. Its intrinsic size is the content size plus the insets.
 */
#include "kit/BubbleView.h"

#include "fundrel_ui/Fill.h"

namespace vistrel {

BubbleView::BubbleView(ui::MakeKey, ui::Size contentSize, ui::EdgeInsets insets, ui::Image image,
                       ui::Image icon)
    : contentView_(std::make_shared<ui::View>()),
      contentSize_(contentSize),
      image_(std::move(image)),
      icon_(std::move(icon)),
      imageView_(std::make_shared<ui::ImageView>()),
      insets_(insets) {}

void BubbleView::didConstruct() {
    ui::Control::didConstruct();
    contentView_->setUserInteractionEnabled(false);  // the bubble itself takes the touches
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageView_->setImage(icon_ ? icon_ : image_);
    fundrel_ui::fill(contentView_, *this, insets_);
    fundrel_ui::fill(imageView_, *contentView_);
}

ui::Size BubbleView::intrinsicContentSize() const {
    // Example: a 40 by 30 content size with insets of 5 on every side gives 50 by 40.
    return {contentSize_.width + insets_.left + insets_.right,
            contentSize_.height + insets_.top + insets_.bottom};
}

}  // namespace vistrel
