#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/input/TapGestureRecognizer.h"
#include "ui/scrolling/CollectionViewCell.h"
#include "ui/scrolling/CollectionViewDataSource.h"
#include "ui/scrolling/CollectionViewDelegate.h"
#include "ui/scrolling/CollectionViewLayout.h"
#include "ui/scrolling/ScrollView.h"
#include "ui/views/Make.h"

namespace ui {

// A scroll view of items that a layout places and a data source fills with cells. Only the
// cells of items in view exist; a cell that leaves the view waits in a pool for the next item of
// its identifier (dequeueReusableCell), which runs its prepareForReuse. A tap on an item (not on
// a control inside it) selects it and tells the delegate. The data is read again after
// reloadData() and the layout prepared again after invalidateLayout() or a change of size, at
// the next layout pass.
class CollectionView : public ScrollView {
public:
    explicit CollectionView(std::shared_ptr<CollectionViewLayout> layout);
    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
    ~CollectionView() override;

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    // The scroll view's delegate, when it is one of a collection view.
    std::shared_ptr<CollectionViewDelegate> delegate() const {
        return std::dynamic_pointer_cast<CollectionViewDelegate>(ScrollView::delegate());
    }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
        ScrollView::setDelegate(delegate);
    }

    // Cells.
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
    void registerCell(const std::string& identifier, CellFactory factory);
    template <class T>
    void registerClass(const std::string& identifier) {
        registerCell(identifier, [] { return ui::make<T>(); });
    }
    // A waiting cell of the identifier (after its prepareForReuse), else a new one. An identifier
    // nobody registered is a programmer error: it reports and gives a plain cell.
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier,
                                                            const IndexPath& indexPath);

    void reloadData();
    int numberOfSections() const { return int(counts_.size()); }
    int numberOfItems(int section) const;
    std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForItem(Point point) const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;

    // Selection. Selecting or deselecting by code tells the delegate nothing.
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    void selectItem(const IndexPath& indexPath, bool animated);
    void deselectItem(const IndexPath& indexPath, bool animated);

protected:
    void contentOffsetDidChange() override { setNeedsLayout(); }
    void layoutSubviews() override;

private:
    void setup();
    void readCounts();
    void enqueue(const std::shared_ptr<CollectionViewCell>& cell);
    void handleTap();

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<CollectionViewCell>>> pool_;
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    std::set<IndexPath> selected_;
    std::vector<int> counts_;
    std::shared_ptr<TapGestureRecognizer> tap_;
    reactive::AnyCancellable tapAction_;
    Size preparedSize_;
    EdgeInsets preparedInset_;
    bool dataValid_ = false;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
};

}  // namespace ui
