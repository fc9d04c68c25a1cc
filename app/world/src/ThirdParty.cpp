/*
 * Starts the third-party SDKs in a fixed order and keeps their tracking consent in step with the
 * authorization status. start configures each present SDK with its key, sets up remote settings,
 * enables analytics and sets advertiser tracking from the current authorization. It then
 * subscribes to authorization changes and to the onboarding flag. Attribution starts once, the
 * first time onboarding is true, and consent changes reach the analytics client only after that.
 * Each SDK that StartupSdks or AnalyticsSdks reports missing is skipped.
 */
#include "world/ThirdParty.h"

#include "core/Tweaks.h"
#include "foundation/NotificationCenter.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/metrica/YandexMetricaConfiguration.h"
#include "services/startup/StartupSdks.h"
#include "services/tracking/TrackingAuthorization.h"
#include "support/BindWeak.h"

namespace vistrel {
namespace {

bool trackingAuthorized(const services::StartupSdks& sdks) {
    // A missing authorization service counts as not authorized.
    return sdks.trackingAuthorization &&
           sdks.trackingAuthorization->status() == services::TrackingAuthorizationStatus::authorized;
}

void optInOrOut(services::Tenjin& tenjin) {
    // Reads the current SDKs afresh on every call rather than taking them as a parameter.
    if (trackingAuthorized(services::StartupSdks::current())) {
        tenjin.optIn();
    } else {
        tenjin.optOut();
    }
}

}  // namespace

std::shared_ptr<ThirdParty> ThirdParty::make(ThirdPartyKeys keys, Services services) {
    return std::shared_ptr<ThirdParty>(new ThirdParty(std::move(keys), std::move(services)));
}

void ThirdParty::start() {
    auto sdks = services::StartupSdks::current();
    auto tenjin = services::AnalyticsSdks::current().tenjin;

    if (sdks.firebaseApp) sdks.firebaseApp->configure();
    if (tenjin) tenjin->sharedInstance(keys_.tenjinApiKey);
    Tweaks::shared();
    services_.remoteSettings.setup();
    services_.analytics->setEnabled(true);
    // Sets advertiser tracking from the authorization as it is at start; later changes arrive
    // through applyTrackingAuthorization.
    if (sdks.facebookCore) sdks.facebookCore->setAdvertiserTrackingEnabled(trackingAuthorized(sdks));
    if (auto configuration = services::YandexMetricaConfiguration::make(keys_.metricaApiKey);
        configuration && sdks.yandexMetrica) {
        sdks.yandexMetrica->activate(*configuration);
    }

    // Both subscriptions hold this weakly and end with subscriptions_.
    auto self = weak_from_this();
    bindWeak(foundation::NotificationCenter::defaultCenter().publisher(
                 services::trackingAuthorizationStatusDidChangeNotification),
             self, &ThirdParty::applyTrackingAuthorization)
        .store(subscriptions_);
    bindWeak(services_.settings->isOnboard.publisher(), self,
             [](ThirdParty& thirdParty, const bool& isOnboard) {
                 if (isOnboard) thirdParty.startAttribution();
             })
        .store(subscriptions_);
}

void ThirdParty::startAttribution() {
    // isStarted_ is set even when the analytics client is missing, so attribution is never
    // retried.
    if (isStarted_) return;
    isStarted_ = true;
    auto tenjin = services::AnalyticsSdks::current().tenjin;
    if (!tenjin) return;
    optInOrOut(*tenjin);
    tenjin->registerAppForAdNetworkAttribution();
    tenjin->connect();
}

void ThirdParty::applyTrackingAuthorization() {
    auto sdks = services::StartupSdks::current();
    if (sdks.facebookCore) sdks.facebookCore->setAdvertiserTrackingEnabled(trackingAuthorized(sdks));
    // Before attribution starts, consent is left to startAttribution, which applies it itself.
    if (!isStarted_) return;
    if (auto tenjin = services::AnalyticsSdks::current().tenjin) optInOrOut(*tenjin);
}

bool ThirdParty::open(const std::string& url, const OpenUrlOptions& options) {
    std::optional<std::string> sourceApplication;
    if (auto found = options.find(sourceApplicationOption); found != options.end()) {
        // Only a string source application is passed on; a value of any other type is dropped.
        if (const auto* text = std::any_cast<std::string>(&found->second)) sourceApplication = *text;
    }
    std::any annotation;
    if (auto found = options.find(annotationOption); found != options.end()) annotation = found->second;

    auto facebook = services::StartupSdks::current().facebookCore;
    // False when the SDK is missing; otherwise whether it handled the URL.
    return facebook && facebook->openUrl(url, sourceApplication, annotation);
}

}  // namespace vistrel
