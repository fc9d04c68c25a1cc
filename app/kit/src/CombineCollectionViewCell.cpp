/*
 * Cancels and drops the cell's subscriptions when it is reused, so old bindings cannot reach the
 * new content.
 */
#include "kit/CombineCollectionViewCell.h"

namespace vistrel {

void CombineCollectionViewCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (auto& cancellable : cancellables_) cancellable.cancel();
    cancellables_.clear();
}

}  // namespace vistrel
