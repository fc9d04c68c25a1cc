#pragma once

#include "kit/BaseViewController.h"
#include "services/tracking/TrackingAuthorizationStatus.h"
#include "support/HasCancellables.h"
#include "world/AppWorld.h"

namespace vistrel {

// The first-launch screen: only the red heart on silver. Once the application is active and the
// screen is up it asks the tracking question (at most once per screen), reports the answer as the
// one-shot "Tracking Permision" event, and ends onboarding, upon which the root shows the home
// screen. A system older than the one that asks the question ends onboarding at once, sending
// nothing.
class ConsentScene : public BaseViewController, public HasCancellables {
public:
    // The first system release on which the question must be asked.
    static constexpr int askingMajorVersion = 14;
    static constexpr int askingMinorVersion = 5;

    explicit ConsentScene(std::shared_ptr<AppWorld> world) : world_(std::move(world)) {}

    bool requestedPermissions() const { return requestedPermissions_; }

    void viewDidLoad() override;
    // Asks, unless this screen already has.
    void requestTrackingIfNeeded();
    // The answer, on the main queue.
    void trackingAuthorizationDidFinish(services::TrackingAuthorizationStatus status);

protected:
    void viewDidFirstAppear(bool animated) override;

private:
    std::shared_ptr<AppWorld> world_;
    bool requestedPermissions_ = false;
};

}  // namespace vistrel
