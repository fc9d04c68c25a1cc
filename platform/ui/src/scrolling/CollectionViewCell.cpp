/*
 * A cell is a view holding a content view that layoutSubviews stretches over its bounds; its
 * selected and highlighted flags are only stored here.
 */
#include "ui/scrolling/CollectionViewCell.h"

namespace ui {

CollectionViewCell::CollectionViewCell() : contentView_(std::make_shared<View>()) {
    addSubview(contentView_);
}

CollectionViewCell::CollectionViewCell(const Rect& frame) : CollectionViewCell() {
    setFrame(frame);
}

void CollectionViewCell::setSelected(bool selected) {
    selected_ = selected;
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
}

void CollectionViewCell::layoutSubviews() {
    View::layoutSubviews();
    contentView_->setFrame(bounds());
}

}  // namespace ui
