#include "services/storereview/StoreReview.h"

#include <mutex>
#include <utility>

#include "services/storereview/LoggingStoreReview.h"

namespace services {
namespace {

std::mutex& installedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<StoreReview>& installedSlot() {
    static std::shared_ptr<StoreReview> installed;
    return installed;
}

}  // namespace

std::shared_ptr<StoreReview> StoreReview::current() {
    std::lock_guard lock(installedMutex());
    auto& installed = installedSlot();
    if (!installed) {
        static const auto live = std::make_shared<LoggingStoreReview>(SdkEventLog::standard());
        installed = live;
    }
    return installed;
}

std::shared_ptr<StoreReview> StoreReview::install(std::shared_ptr<StoreReview> review) {
    std::lock_guard lock(installedMutex());
    return std::exchange(installedSlot(), std::move(review));
}

}  // namespace services
