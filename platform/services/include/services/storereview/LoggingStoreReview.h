#pragma once

#include <cstddef>
#include <memory>

#include "services/analytics/SdkEventLog.h"
#include "services/storereview/StoreReview.h"

namespace services {

// The desktop's store: there is no store to rate the app in, so a request shows nothing, as the
// real store may decide too. Each request is recorded in the SDK event log and counted.
class LoggingStoreReview final : public StoreReview {
public:
    explicit LoggingStoreReview(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}

    void requestReview() override;
    std::size_t requestCount() const { return requests_; }

private:
    std::shared_ptr<SdkEventLog> log_;
    std::size_t requests_ = 0;
};

}  // namespace services
