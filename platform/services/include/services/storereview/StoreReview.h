#pragma once

#include <memory>

namespace services {

// The store's review prompt. The app only asks; whether a review sheet is really shown, and how
// often, is the store's decision, so a request may show nothing at all. Main thread.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    // Asks for a review in the scene the user works in; the caller checks that there is one.
    virtual void requestReview() = 0;

    // The installed prompt; the live one (a LoggingStoreReview over the standard SDK event log)
    // until something else is installed.
    static std::shared_ptr<StoreReview> current();
    // Installs `review` and returns the one it replaces, if one was installed; an empty pointer
    // goes back to the live prompt on the next use. Nothing live is made here, so tests never
    // reach the user's files.
    static std::shared_ptr<StoreReview> install(std::shared_ptr<StoreReview> review);
};

}  // namespace services
