/*
 * Shows a data source's items as cells placed by a layout, keeping only the cells whose frames
 * meet the current bounds and recycling the rest through pools kept per reuse identifier.
 * reloadData only marks the data stale: the next layoutSubviews returns every shown cell to its
 * pool, rereads the counts and prepares the layout again, then shows, moves or pools cells to
 * match the layout's attributes for the bounds. Selection is a set of index paths kept apart from
 * the cells, which are given their selected state when shown and when selection changes. Taps from
 * the view's own tap recognizer drive selection and the delegate calls. The layout holds a back
 * pointer to this view that is set and cleared only here.
 */
#include "ui/scrolling/CollectionView.h"

#include <algorithm>

#include "fundrel/Assertions.h"

namespace ui {

CollectionView::CollectionView(std::shared_ptr<CollectionViewLayout> layout) {
    setCollectionViewLayout(std::move(layout));
    setup();
}

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame) {
    setCollectionViewLayout(std::move(layout));
    setup();
}

CollectionView::~CollectionView() {
    // The layout can outlive this view; clearing its back pointer keeps invalidateLayout from
    // reaching a destroyed view.
    if (layout_) layout_->collectionView_ = nullptr;
}

void CollectionView::setup() {
    tap_ = std::make_shared<TapGestureRecognizer>();
    // Taps select items; the cells keep their touches.
    tap_->setCancelsTouchesInView(false);
    // The action captures the raw recognizer rather than `tap_`, which owns the action, so no
    // ownership cycle forms; the view is found through the recognizer when the tap fires.
    auto* tap = tap_.get();
    tapAction_ = tap_->addAction([tap](GestureRecognizer&) {
        if (auto* self = dynamic_cast<CollectionView*>(tap->view())) self->handleTap();
    });
    addGestureRecognizer(tap_);
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    // Setting the layout already in use keeps its prepared state and asks for no layout.
    if (layout == layout_) return;
    if (layout_) layout_->collectionView_ = nullptr;
    layout_ = std::move(layout);
    if (layout_) {
        layout_->collectionView_ = this;
        // The back pointer is set first, so this invalidation also reaches this view's
        // setNeedsLayout.
        layout_->invalidateLayout();
    }
    setNeedsLayout();
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

// Cells -----------------------------------------------------------------------------------------

void CollectionView::registerCell(const std::string& identifier, CellFactory factory) {
    factories_[identifier] = std::move(factory);
}

// The index path is not used. The cell pooled last comes back first; otherwise the registered
// factory makes one. An unknown identifier or empty factory reports a failure and still returns a
// plain cell, so callers never get null.
std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier,
                                                                        const IndexPath&) {
    auto& waiting = pool_[identifier];
    std::shared_ptr<CollectionViewCell> cell;
    if (!waiting.empty()) {
        cell = std::move(waiting.back());
        waiting.pop_back();
        cell->prepareForReuse();
    } else {
        auto factory = factories_.find(identifier);
        if (factory == factories_.end() || !factory->second) {
            fundrel::assertionWrapperFailure("could not dequeue a cell",
                                             "no cell is registered with identifier " + identifier);
            cell = std::make_shared<CollectionViewCell>();
        } else {
            cell = factory->second();
        }
    }
    // Stamping the identifier sends the cell back to the pool it was asked from when enqueue runs;
    // showing it undoes any hidden state left from before.
    cell->reuseIdentifier_ = identifier;
    cell->setHidden(false);
    return cell;
}

void CollectionView::enqueue(const std::shared_ptr<CollectionViewCell>& cell) {
    // Pooled cells leave the view and are deselected; the selection itself stays in `selected_`.
    cell->removeFromSuperview();
    cell->setSelected(false);
    pool_[cell->reuseIdentifier()].push_back(cell);
}

void CollectionView::reloadData() {
    // Nothing is read here: the counts and cells are rebuilt in the next layoutSubviews.
    dataValid_ = false;
    setNeedsLayout();
}

void CollectionView::readCounts() {
    counts_.clear();
    auto source = dataSource();
    if (source) {
        // Negative counts from the source are read as zero.
        int sections = std::max(0, source->numberOfSections(*this));
        for (int s = 0; s < sections; ++s) counts_.push_back(std::max(0, source->numberOfItems(*this, s)));
    }
    // Selections past the new counts are dropped; a section that no longer exists counts zero
    // items, so every selection in it goes.
    std::erase_if(selected_, [&](const IndexPath& ip) { return ip.item >= numberOfItems(ip.section); });
    dataValid_ = true;
}

int CollectionView::numberOfItems(int section) const {
    // A section out of range has no items.
    return section >= 0 && section < int(counts_.size()) ? counts_[std::size_t(section)] : 0;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath& indexPath) const {
    auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
    std::vector<std::shared_ptr<CollectionViewCell>> cells;
    for (const auto& [ip, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [ip, cell] : visible_) paths.push_back(ip);
    return paths;
}

// The layout is asked for a 1×1 box at the point, and the first frame in its order that contains
// the point wins.
std::optional<IndexPath> CollectionView::indexPathForItem(Point point) const {
    if (!layout_) return std::nullopt;
    for (const auto& a : layout_->layoutAttributesForElements({point.x, point.y, 1, 1}))
        if (a.frame.contains(point)) return a.indexPath;
    return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
    for (const auto& [ip, c] : visible_)
        if (c.get() == &cell) return ip;
    return std::nullopt;
}

// Layout -----------------------------------------------------------------------------------------

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    if (!dataValid_) {
        // Every shown cell goes back to the pool; the items are asked for again.
        for (auto& [ip, cell] : visible_) enqueue(cell);
        visible_.clear();
        readCounts();
        if (layout_) layout_->valid_ = false;
    }
    if (!layout_) return;
    // The layout is prepared again only when invalidated or when the bounds size or adjusted inset
    // has changed since the last prepare; scrolling alone just asks for attributes again.
    if (!layout_->valid_ || preparedSize_ != bounds().size || preparedInset_ != adjustedContentInset()) {
        preparedSize_ = bounds().size;
        preparedInset_ = adjustedContentInset();
        layout_->valid_ = true;
        layout_->prepare();
        setContentSize(layout_->collectionViewContentSize());
    }
    // The bounds origin is the content offset, so this asks for the items in the visible part of
    // the content.
    auto shown = layout_->layoutAttributesForElements(bounds());
    // Cells whose index path the layout no longer shows go back to their pool.
    for (auto it = visible_.begin(); it != visible_.end();) {
        bool stays =
            std::any_of(shown.begin(), shown.end(), [&](const auto& a) { return a.indexPath == it->first; });
        if (stays) {
            ++it;
            continue;
        }
        enqueue(it->second);
        it = visible_.erase(it);
    }
    auto source = dataSource();
    for (const auto& a : shown) {
        // operator[] inserts an empty slot; when the source gives no cell the slot is erased
        // again, so `visible_` holds only real cells.
        auto& cell = visible_[a.indexPath];
        if (!cell) {
            if (source) cell = source->cellForItem(*this, a.indexPath);
            if (!cell) {
                visible_.erase(a.indexPath);
                continue;
            }
            // Only new cells need their selected state here: selectItem and deselectItem update
            // cells already shown.
            cell->setSelected(selected_.count(a.indexPath) > 0);
        }
        cell->setFrame(a.frame);
        // New cells go behind every other subview.
        if (cell->superview() != this) insertSubview(cell, 0);
    }
}

// Selection --------------------------------------------------------------------------------------

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    return {selected_.begin(), selected_.end()};
}

// The animated flag is not used. With single selection, every earlier selection is cleared first,
// along with its shown cell.
void CollectionView::selectItem(const IndexPath& indexPath, bool) {
    if (!allowsSelection_) return;
    if (!allowsMultipleSelection_) {
        for (const auto& ip : selected_)
            if (auto cell = cellForItem(ip)) cell->setSelected(false);
        selected_.clear();
    }
    selected_.insert(indexPath);
    if (auto cell = cellForItem(indexPath)) cell->setSelected(true);
}

void CollectionView::deselectItem(const IndexPath& indexPath, bool) {
    // Deselecting a path that is not selected changes nothing.
    if (!selected_.erase(indexPath)) return;
    if (auto cell = cellForItem(indexPath)) cell->setSelected(false);
}

void CollectionView::handleTap() {
    if (!allowsSelection_) return;
    auto indexPath = indexPathForItem(tap_->location(this));
    if (!indexPath) return;
    // Holding a reference keeps this view alive through delegate callbacks that might release it.
    auto keep = shared();
    auto d = delegate();
    // With multiple selection a tap on a selected item toggles it off; with single selection a tap
    // on the selected item selects it again and tells the delegate again.
    if (allowsMultipleSelection_ && selected_.count(*indexPath)) {
        deselectItem(*indexPath, false);
        if (d) d->didDeselectItem(*this, *indexPath);
        return;
    }
    if (d && !d->shouldSelectItem(*this, *indexPath)) return;
    // The other selections are collected before selectItem clears them, so the delegate hears of
    // each deselection, then of the selection; a refusal from shouldSelectItem leaves the
    // selection untouched.
    std::vector<IndexPath> dropped;
    if (!allowsMultipleSelection_)
        for (const auto& ip : selected_)
            if (ip != *indexPath) dropped.push_back(ip);
    selectItem(*indexPath, false);
    if (d)
        for (const auto& ip : dropped) d->didDeselectItem(*this, ip);
    if (d) d->didSelectItem(*this, *indexPath);
}

}  // namespace ui
