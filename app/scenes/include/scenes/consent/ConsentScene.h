#pragma once

#include "kit/BaseViewController.h"
#include "reactive/AnyCancellable.h"
#include "services/tracking/TrackingAuthorizationStatus.h"
#include "world/AppWorld.h"

namespace vistrel {

// The first-launch screen: only the red heart on silver. Once the application is active and the
// screen is up it asks the tracking question (at most once per screen), reports the answer as the
// one-shot "Tracking Permision" event, and ends onboarding, upon which the root shows the home
// screen. A system older than the one that asks the question ends onboarding at once, sending
// nothing.
class ConsentScene : public BaseViewController {
public:
    // The first system release on which the question must be asked.
    static constexpr int askingMajorVersion = 14;
    static constexpr int askingMinorVersion = 5;

    ConsentScene(ui::MakeKey key, std::shared_ptr<AppWorld> world)
        : BaseViewController(key), world_(std::move(world)) {}

    bool requestedPermissions() const { return requestedPermissions_; }

    // Asks, unless this screen already has.
    void requestTrackingIfNeeded();
    // The answer, on the main queue.
    void trackingAuthorizationDidFinish(services::TrackingAuthorizationStatus status);

protected:
    void viewDidLoad() override;
    void viewDidFirstAppear(bool animated) override;

private:
    std::shared_ptr<AppWorld> world_;
    bool requestedPermissions_ = false;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
