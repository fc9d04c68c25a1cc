/*
 * Counts every review request and, when a log is attached, records it under StoreKit.
 */
#include "services/storereview/LoggingStoreReview.h"

namespace services {

void LoggingStoreReview::requestReview() {
    ++requests_;
    if (log_) log_->append("StoreKit", "requestReview", {});
}

}  // namespace services
