#pragma once

#include <memory>

#include "foundation/Replaceable.h"

namespace services {

// The store's review prompt. The app only asks; whether a review sheet is really shown, and how
// often, is the store's decision, so a request may show nothing at all. Main thread.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    // Asks for a review in the scene the user works in; the caller checks that there is one.
    virtual void requestReview() = 0;

    // The prompt in slot(); the live one (a LoggingStoreReview over the standard SDK event log)
    // while it holds none.
    static std::shared_ptr<StoreReview> current();
    // Replacing the prompt makes nothing live, so tests never reach the user's files.
    static foundation::Replaceable<std::shared_ptr<StoreReview>>& slot();
};

}  // namespace services
