#include "services/storereview/StoreReview.h"

#include "InstalledSlot.h"
#include "services/storereview/LoggingStoreReview.h"

namespace services {
namespace {

InstalledSlot<std::shared_ptr<StoreReview>>& installed() {
    static InstalledSlot<std::shared_ptr<StoreReview>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<StoreReview> StoreReview::current() {
    return installed().get([] {
        static const auto live = std::make_shared<LoggingStoreReview>(SdkEventLog::standard());
        return live;
    });
}

std::shared_ptr<StoreReview> StoreReview::install(std::shared_ptr<StoreReview> review) {
    return installed().exchange(std::move(review));
}

}  // namespace services
