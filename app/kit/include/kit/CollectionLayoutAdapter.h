#pragma once

#include <memory>
#include <optional>

#include "reactive/AnyCancellable.h"
#include "support/CollectionLayoutCalculator.h"
#include "support/CollectionLayoutCalculatorType.h"
#include "ui/scrolling/CollectionView.h"
#include "ui/scrolling/CollectionViewFlowLayout.h"

namespace vistrel {

// Keeps a flow layout's item size in step with its collection view's size: the calculator's size
// is computed again whenever the collection view's bounds take a new non-empty size. Held in a
// shared_ptr; the observations of the collection view reach it weakly and end with it.
class CollectionLayoutAdapter : public std::enable_shared_from_this<CollectionLayoutAdapter> {
public:
    explicit CollectionLayoutAdapter(std::shared_ptr<const CollectionLayoutCalculator> calculator);
    explicit CollectionLayoutAdapter(const CollectionLayoutCalculatorType& type);
    CollectionLayoutAdapter(const CollectionLayoutAdapter&) = delete;
    CollectionLayoutAdapter& operator=(const CollectionLayoutAdapter&) = delete;
    virtual ~CollectionLayoutAdapter() = default;

    virtual const std::shared_ptr<const CollectionLayoutCalculator>& calculator() const {
        return calculator_;
    }
    // Stores the calculator and updates; it takes effect when the size is computed next.
    virtual void setCalculator(std::shared_ptr<const CollectionLayoutCalculator> calculator);

    // Observes the collection view's frame and bounds (the bounds at once). Attaching the view
    // that is already attached changes nothing.
    virtual void attach(std::shared_ptr<ui::CollectionView> collectionView);
    // Computes the item size once per distinct non-empty bounds size, then invalidates the layout
    // and lays the collection view out. Does nothing without a collection view, a flow layout or a
    // calculator.
    virtual void update();

    const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    ui::Size invalidatedSize() const { return invalidatedSize_; }
    const std::optional<reactive::AnyCancellable>& frameObservation() const { return frameObservation_; }
    const std::optional<reactive::AnyCancellable>& boundsObservation() const { return boundsObservation_; }

private:
    std::shared_ptr<const CollectionLayoutCalculator> calculator_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    ui::Size invalidatedSize_;
    std::optional<reactive::AnyCancellable> frameObservation_;
    std::optional<reactive::AnyCancellable> boundsObservation_;
};

// What a calculator reads of a flow layout.
FlowLayoutMetrics flowLayoutMetrics(const ui::CollectionViewFlowLayout& layout);

}  // namespace vistrel
