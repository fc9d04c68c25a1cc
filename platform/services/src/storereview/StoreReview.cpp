#include "services/storereview/StoreReview.h"

#include "foundation/Replaceable.h"
#include "services/storereview/LoggingStoreReview.h"

namespace services {
namespace {

foundation::Replaceable<std::shared_ptr<StoreReview>>& installed() {
    static foundation::Replaceable<std::shared_ptr<StoreReview>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<StoreReview> StoreReview::current() {
    return installed().currentOr([] {
        static const auto live = std::make_shared<LoggingStoreReview>(SdkEventLog::standard());
        return live;
    });
}

std::shared_ptr<StoreReview> StoreReview::install(std::shared_ptr<StoreReview> review) {
    return installed().replace(std::move(review));
}

}  // namespace services
