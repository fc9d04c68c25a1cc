#pragma once

#include "reactive/AnyCancellable.h"
#include "ui/scrolling/CollectionViewCell.h"

namespace vistrel {

// A cell that keeps the subscriptions of the item it shows and cancels them when it is reused,
// before the next item's configuration adds its own.
class CombineCollectionViewCell : public ui::CollectionViewCell {
public:
    using ui::CollectionViewCell::CollectionViewCell;

    virtual reactive::CancellableSet& cancellables() { return cancellables_; }

protected:
    void prepareForReuse() override;

private:
    reactive::CancellableSet cancellables_;
};

}  // namespace vistrel
