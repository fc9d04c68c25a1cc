/*
 * Places items of one size in lines across the scroll direction, filling each line before the
 * next, section after section, with the section inset around each section. The setters invalidate
 * the layout only when a value changes. prepare computes every item's frame into `attributes_`, in
 * section then item order, and the content size; the queries scan that array or binary-search it,
 * so layoutAttributesForItem depends on that order.
 */
#include "ui/scrolling/CollectionViewFlowLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/scrolling/CollectionView.h"

namespace ui {

void CollectionViewFlowLayout::setItemSize(Size size) {
    if (itemSize_ == size) return;
    itemSize_ = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    if (interitemSpacing_ == spacing) return;
    interitemSpacing_ = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setSectionInset(EdgeInsets inset) {
    if (sectionInset_ == inset) return;
    sectionInset_ = inset;
    invalidateLayout();
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    invalidateLayout();
}

void CollectionViewFlowLayout::prepare() {
    attributes_.clear();
    contentSize_ = {};
    CollectionView* view = collectionView();
    if (!view) return;
    bool vertical = direction_ == ScrollDirection::vertical;
    EdgeInsets adjusted = view->adjustedContentInset();
    // Only the extent across the lines is used from this; frames start at zero, and the scroll
    // view's offset limits take the adjusted inset into account.
    Rect space = view->bounds().inset(adjusted);
    // Along a line ("across") and from line to line ("down"), whatever the direction.
    double across = std::max(0.0, vertical ? space.width() : space.height());
    double itemAcross = vertical ? itemSize_.width : itemSize_.height;
    double itemDown = vertical ? itemSize_.height : itemSize_.width;
    double insetLead = vertical ? sectionInset_.left : sectionInset_.top;
    double insetTrail = vertical ? sectionInset_.right : sectionInset_.bottom;
    double insetBefore = vertical ? sectionInset_.top : sectionInset_.left;
    double insetAfter = vertical ? sectionInset_.bottom : sectionInset_.right;
    double lineLength = std::max(0.0, across - insetLead - insetTrail);

    double down = 0;
    for (int section = 0; section < view->numberOfSections(); ++section) {
        int count = view->numberOfItems(section);
        down += insetBefore;
        // n items need n·item + (n−1)·spacing ≤ line, so n ≤ (line + spacing) / (item + spacing):
        // a line of 320 with items of 100 and spacing 10 fits 330 / 110 = 3. The small addend
        // keeps an exact fit from rounding down. With zero item size and spacing the whole section
        // shares one line.
        int perLine =
            itemAcross + interitemSpacing_ > 0
                ? int(std::floor((lineLength + interitemSpacing_) / (itemAcross + interitemSpacing_) + 1e-9))
                : count;
        // At least one item per line, even when the item is longer than the line.
        perLine = std::max(1, perLine);
        // Leftover length is spread evenly between items, so the interitem spacing is a minimum:
        // three items of 100 on a line of 330 end up 15 apart.
        double spacing = perLine > 1 ? (lineLength - perLine * itemAcross) / (perLine - 1) : 0;
        // The number of lines rounds up: 7 items at 3 per line take 3 lines.
        int lines = count > 0 ? (count + perLine - 1) / perLine : 0;
        for (int item = 0; item < count; ++item) {
            int line = item / perLine, slot = item % perLine;
            // A lone item per line is centred; one longer than the line starts before the inset.
            double a = perLine == 1 ? insetLead + (lineLength - itemAcross) / 2
                                    : insetLead + slot * (itemAcross + spacing);
            double d = down + line * (itemDown + lineSpacing_);
            Rect frame = vertical ? Rect{a, d, itemSize_.width, itemSize_.height}
                                  : Rect{d, a, itemSize_.width, itemSize_.height};
            attributes_.push_back({{section, item}, frame});
        }
        // An empty section adds only its insets.
        if (lines > 0) down += lines * itemDown + (lines - 1) * lineSpacing_;
        down += insetAfter;
    }
    // Across, the content is exactly as long as the view's space inside the adjusted inset, so it
    // does not scroll that way.
    contentSize_ = vertical ? Size{across, down} : Size{down, across};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(
    const Rect& rect) const {
    std::vector<CollectionViewLayoutAttributes> found;
    for (const auto& a : attributes_)
        if (a.frame.intersects(rect)) found.push_back(a);
    return found;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    // The binary search holds only while IndexPath's ordering agrees with the section-then-item
    // order prepare writes.
    auto it = std::lower_bound(attributes_.begin(), attributes_.end(), indexPath,
                               [](const auto& a, const IndexPath& ip) { return a.indexPath < ip; });
    if (it == attributes_.end() || it->indexPath != indexPath) return std::nullopt;
    return *it;
}

}  // namespace ui
