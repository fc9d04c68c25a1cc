#pragma once

#include <optional>
#include <vector>

#include "ui/geometry/Size.h"
#include "ui/scrolling/CollectionViewLayoutAttributes.h"

namespace ui {

class CollectionView;

// Places the items of a collection view. The collection view calls prepare() before it asks
// for sizes and places after the layout was invalidated (or its bounds changed size).
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    CollectionView* collectionView() const { return collectionView_; }

    virtual void prepare() {}
    virtual Size collectionViewContentSize() const = 0;
    // The items whose frames meet `rect`, in item order.
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(
        const Rect& rect) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(
        const IndexPath& indexPath) const = 0;

    // Marks the layout out of date; the collection view prepares it again at its next layout.
    void invalidateLayout();
    bool isValid() const { return valid_; }

private:
    friend class CollectionView;
    CollectionView* collectionView_ = nullptr;
    bool valid_ = false;
};

}  // namespace ui
