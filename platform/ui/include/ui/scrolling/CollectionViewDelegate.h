/*
 * Selection hooks that a collection view's delegate may override, each defaulting to allow or to
 * do nothing. It extends the scroll view delegate, so one object hears both, and the collection
 * view finds it by casting its scroll view delegate.
 */
#pragma once

#include "ui/scrolling/IndexPath.h"
#include "ui/scrolling/ScrollViewDelegate.h"

namespace ui {

class CollectionView;

// Learns about a collection view's selection and scrolling; held weakly.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual bool shouldSelectItem(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
        return true;
    }
    virtual void didSelectItem(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual void didDeselectItem(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
    }
};

}  // namespace ui
