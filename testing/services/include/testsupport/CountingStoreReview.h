#pragma once

#include "services/storereview/StoreReview.h"

namespace testsupport {

// Counts the review requests instead of asking the store.
class CountingStoreReview final : public services::StoreReview {
public:
    void requestReview() override { ++requests; }
    int requests = 0;
};

}  // namespace testsupport
