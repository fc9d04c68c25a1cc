/*
 * Marks the layout for preparing again and asks its collection view, when attached, for a new
 * layout pass.
 */
#include "ui/scrolling/CollectionViewLayout.h"

#include "ui/scrolling/CollectionView.h"

namespace ui {

void CollectionViewLayout::invalidateLayout() {
    valid_ = false;
    if (collectionView_) collectionView_->setNeedsLayout();
}

}  // namespace ui
