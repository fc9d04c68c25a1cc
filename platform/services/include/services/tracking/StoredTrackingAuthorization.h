#pragma once

#include <functional>
#include <memory>

#include "foundation/UserDefaults.h"
#include "services/tracking/TrackingAuthorization.h"

namespace services {

// The desktop's tracking authorization: the user's answer is kept in a user-defaults store, under
// "tracking-authorization-status". The question itself is asked by a prompt that the application's
// UI provides; without one the status stays not determined. A stored text that is not a status
// reads as not determined.
class StoredTrackingAuthorization final : public TrackingAuthorization {
public:
    static constexpr const char* statusKey = "tracking-authorization-status";
    // Asks the user and hands their answer (true: allow) to the callback, at once or later.
    using Prompt = std::function<void(std::function<void(bool allowed)>)>;

    explicit StoredTrackingAuthorization(std::shared_ptr<foundation::UserDefaults> store,
                                         Prompt prompt = nullptr)
        : store_(std::move(store)), prompt_(std::move(prompt)) {}

    TrackingAuthorizationStatus status() const override;
    void requestAuthorization(Completion completion) override;

private:
    std::shared_ptr<foundation::UserDefaults> store_;
    Prompt prompt_;
};

}  // namespace services
