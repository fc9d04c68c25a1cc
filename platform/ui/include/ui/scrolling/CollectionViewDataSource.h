#pragma once

#include <memory>

#include "ui/scrolling/IndexPath.h"

namespace ui {

class CollectionView;
class CollectionViewCell;

// Tells a collection view what it shows; held weakly.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView& collectionView) {
        (void)collectionView;
        return 1;
    }
    virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
    // A cell for the item, dequeued from the collection view (dequeueReusableCell) and configured.
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& collectionView,
                                                            const IndexPath& indexPath) = 0;
};

}  // namespace ui
