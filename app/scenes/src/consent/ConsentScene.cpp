/*
 * Shows a heart picture on the consent screen and asks for tracking authorization once the app is
 * active. viewDidLoad lays out the picture and subscribes to became-active notifications.
 * viewDidFirstAppear asks right away if the app is already active. requestTrackingIfNeeded sets
 * requestedPermissions_ first, so the notification and the first appearance together ask at most
 * once. The answer is logged to analytics on the main queue and sets settings->isOnboard.
 */
#include "scenes/consent/ConsentScene.h"

#include "analytics/AnalyticsEvent.h"
#include "foundation/ApplicationNotifications.h"
#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ProcessInfo.h"
#include "resources/Asset.h"
#include "services/startup/StartupSdks.h"
#include "support/BindWeak.h"
#include "ui/controls/ImageView.h"
#include "ui/hosts/Application.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"

namespace vistrel {

void ConsentScene::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(Asset::silver().color());

    auto heart = std::make_shared<ui::ImageView>(Asset::redHeart3d().image());
    root.addSubview(heart);
    auto picture = ui::anchors(*heart);
    auto screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    ui::LayoutConstraint::activate({
        picture.centerX().constraintEqualTo(screen.centerX()),
        picture.top().constraintEqualTo(safe.top(), 60),
        picture.width().constraintEqualToConstant(80),
        picture.height().constraintEqualToConstant(80),
    });

    // Every time the app becomes active, requestTrackingIfNeeded runs again. The subscription is
    // kept in subscriptions_, and the flag below stops any repeat request.
    auto& center = foundation::NotificationCenter::defaultCenter();
    bindWeak(center.publisher(foundation::applicationDidBecomeActiveNotification),
             std::static_pointer_cast<ConsentScene>(shared()), &ConsentScene::requestTrackingIfNeeded)
        .store(subscriptions_);
}

void ConsentScene::viewDidFirstAppear(bool) {
    // Shown while not active (behind a system alert, say): the became-active notification asks.
    if (ui::Application::shared().state() == ui::ApplicationState::active) requestTrackingIfNeeded();
}

void ConsentScene::requestTrackingIfNeeded() {
    // The flag is set before asking, so a later trigger does nothing even while the first request
    // is still waiting for an answer.
    if (requestedPermissions_) return;
    requestedPermissions_ = true;
    // On a system older than askingMajorVersion.askingMinorVersion no prompt is shown. Onboarding
    // is simply marked done, and nothing is logged.
    if (!foundation::ProcessInfo::isOperatingSystemAtLeast({askingMajorVersion, askingMinorVersion, 0})) {
        world_->settings->isOnboard = true;
        return;
    }
    // The answer is handled even if the screen has left the window meanwhile.
    auto self = std::static_pointer_cast<ConsentScene>(shared());
    // Every answer is sent on to the main queue, so trackingAuthorizationDidFinish runs there
    // whichever thread calls finish.
    auto finish = [self](services::TrackingAuthorizationStatus status) {
        foundation::MainQueue::main()->async(
            [self, status] { self->trackingAuthorizationDidFinish(status); });
    };
    // With no tracking SDK the flow still finishes as notDetermined. Onboarding is still marked
    // done and is logged as Not Allowed.
    if (auto tracking = services::StartupSdks::current().trackingAuthorization) {
        tracking->requestAuthorization(finish);
    } else {
        finish(services::TrackingAuthorizationStatus::notDetermined);
    }
}

void ConsentScene::trackingAuthorizationDidFinish(services::TrackingAuthorizationStatus status) {
    // Only authorized counts as allowed. Every other status, notDetermined included, logs Not
    // Allowed.
    bool allowed = status == services::TrackingAuthorizationStatus::authorized;
    world_->analytics->log(analytics::AnalyticsEvent::plain(
        "Tracking Permision", {{"Action", allowed ? "Allowed" : "Not Allowed"}}, true));
    world_->settings->isOnboard = true;
}

}  // namespace vistrel
