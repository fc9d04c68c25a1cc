#pragma once

#include "ui/geometry/Rect.h"
#include "ui/scrolling/IndexPath.h"

namespace ui {

// Where a layout puts one item, in the collection view's content coordinates.
struct CollectionViewLayoutAttributes {
    IndexPath indexPath;
    Rect frame;

    friend bool operator==(const CollectionViewLayoutAttributes&,
                           const CollectionViewLayoutAttributes&) = default;
};

}  // namespace ui
