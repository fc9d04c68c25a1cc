/*
 * current() returns the slot's store review, falling back to a single logging instance that is
 * created on first need and reused.
 */
#include "services/storereview/StoreReview.h"

#include "services/storereview/LoggingStoreReview.h"

namespace services {

std::shared_ptr<StoreReview> StoreReview::current() {
    return slot().currentOr([] {
        static const auto live = std::make_shared<LoggingStoreReview>(SdkEventLog::standard());
        return live;
    });
}

foundation::Replaceable<std::shared_ptr<StoreReview>>& StoreReview::slot() {
    static foundation::Replaceable<std::shared_ptr<StoreReview>> review;
    return review;
}

}  // namespace services
