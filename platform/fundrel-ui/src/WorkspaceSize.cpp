/*
 * Computes the area a flow layout can place items in.
 */
#include "fundrel_ui/WorkspaceSize.h"

#include <algorithm>

#include "ui/scrolling/CollectionView.h"

namespace fundrel_ui {

ui::Size workspaceSize(const ui::CollectionViewFlowLayout& layout) {
    const auto* collectionView = layout.collectionView();
    if (!collectionView) return {};
    auto size = collectionView->bounds().size;
    auto inset = collectionView->adjustedContentInset() + layout.sectionInset();
    // Each side is clamped at zero. For example, bounds 100 wide with 60 of inset on each side
    // gives a width of 0, not -20.
    return {std::max(0.0, size.width - inset.horizontal()), std::max(0.0, size.height - inset.vertical())};
}

}  // namespace fundrel_ui
