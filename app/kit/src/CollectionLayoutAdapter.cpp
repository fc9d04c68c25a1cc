/*
 * Sizes a flow layout's items from a calculator whenever the attached collection view's frame or
 * bounds change. attach() swaps the observed view and observes both. update() reads the flow
 * layout's metrics, asks the calculator for an item size, sets it and lays the view out again. The
 * last size used is remembered, so an empty or unchanged size does no work.
 */
#include "kit/CollectionLayoutAdapter.h"

#include "fundrel_ui/WorkspaceSize.h"

namespace vistrel {

// Converts the toolkit's layout into the calculator's own metrics: scroll direction, interitem
// spacing and workspace size.
FlowLayoutMetrics flowLayoutMetrics(const ui::CollectionViewFlowLayout& layout) {
    auto workspace = fundrel_ui::workspaceSize(layout);
    return {layout.scrollDirection() == ui::CollectionViewFlowLayout::ScrollDirection::vertical
                ? ScrollDirection::vertical
                : ScrollDirection::horizontal,
            layout.minimumInteritemSpacing(), LayoutSize{workspace.width, workspace.height}};
}

CollectionLayoutAdapter::CollectionLayoutAdapter(std::shared_ptr<const CollectionLayoutCalculator> calculator)
    : calculator_(std::move(calculator)) {}

CollectionLayoutAdapter::CollectionLayoutAdapter(const CollectionLayoutCalculatorType& type)
    : CollectionLayoutAdapter(type.calculator()) {}

void CollectionLayoutAdapter::setCalculator(std::shared_ptr<const CollectionLayoutCalculator> calculator) {
    calculator_ = std::move(calculator);
    update();
}

void CollectionLayoutAdapter::attach(std::shared_ptr<ui::CollectionView> collectionView) {
    if (collectionView == collectionView_) return;
    collectionView_ = std::move(collectionView);
    frameObservation_.reset();
    boundsObservation_.reset();
    if (!collectionView_) return;
    // The observers hold the adapter weakly, so the collection view's observations do not keep it
    // alive.
    std::weak_ptr<CollectionLayoutAdapter> weak = weak_from_this();
    auto updateIfAlive = [weak](const ui::Rect&) {
        if (auto adapter = weak.lock()) adapter->update();
    };
    frameObservation_ = collectionView_->observeFrame(updateIfAlive);
    boundsObservation_ = collectionView_->observeBounds(updateIfAlive, true);
}

void CollectionLayoutAdapter::update() {
    if (!collectionView_) return;
    auto flow =
        std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collectionView_->collectionViewLayout());
    // Without a flow layout or a calculator there is nothing to size, and the remembered size
    // stays as it was.
    if (!flow || !calculator_) return;
    auto size = collectionView_->bounds().size;
    // Skipping an unchanged size stops each frame or bounds notification from redoing the same
    // layout.
    if (size.isEmpty() || size == invalidatedSize_) return;
    invalidatedSize_ = size;
    auto item = calculator_->itemSize(flowLayoutMetrics(*flow));
    flow->setItemSize({item.width, item.height});
    flow->invalidateLayout();
    collectionView_->layoutIfNeeded();
}

}  // namespace vistrel
