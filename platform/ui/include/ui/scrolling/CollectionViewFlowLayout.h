#pragma once

#include "ui/geometry/EdgeInsets.h"
#include "ui/scrolling/CollectionViewLayout.h"

namespace ui {

// Items of one size in lines: along the width, line under line, when scrolling vertically;
// along the height, column beside column, when scrolling horizontally. Each section starts on a
// new line inside its section inset. A full line spreads its items evenly from edge to edge
// (the inter-item spacing is the least gap); the last line of a section keeps that spacing from
// the leading edge; where only one item fits a line, it is centred. The space is the collection
// view's bounds less its adjusted content inset.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    Size itemSize() const { return itemSize_; }
    void setItemSize(Size size);
    double minimumLineSpacing() const { return lineSpacing_; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return interitemSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    EdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(EdgeInsets inset);
    ScrollDirection scrollDirection() const { return direction_; }
    void setScrollDirection(ScrollDirection direction);

    void prepare() override;
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const Rect& rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(
        const IndexPath& indexPath) const override;

private:
    Size itemSize_{50, 50};
    double lineSpacing_ = 10;
    double interitemSpacing_ = 10;
    EdgeInsets sectionInset_;
    ScrollDirection direction_ = ScrollDirection::vertical;
    std::vector<CollectionViewLayoutAttributes> attributes_;
    Size contentSize_;
};

}  // namespace ui
