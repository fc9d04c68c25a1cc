/*
 * Test doubles for the startup, analytics and tracking services. Each recorder appends one
 * readable line per call to a shared CallLog, so a test can check the order of calls across
 * several services. FixedTracking instead answers with a status fixed at construction. describe()
 * renders a parameter map into those lines.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/Tenjin.h"
#include "services/metrica/YandexMetrica.h"
#include "services/startup/FacebookCore.h"
#include "services/startup/FirebaseApp.h"
#include "services/tracking/TrackingAuthorization.h"

namespace vistrel::testing {

// One list of calls that every recorder of a test writes to, so their order can be checked.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// std::map iterates in key order, so the text is stable: a map of a to 1 and b to 2 gives "{a: 1,
// b: 2}", and an empty map gives "{}". A separator is added only once text holds more than the
// opening brace.
inline std::string describe(const std::map<std::string, std::string>& parameters) {
    std::string text = "{";
    for (const auto& [key, value] : parameters) text += (text.size() > 1 ? ", " : "") + key + ": " + value;
    return text + "}";
}

class RecordingFirebaseApp final : public services::FirebaseApp {
public:
    explicit RecordingFirebaseApp(CallLog log) : log_(std::move(log)) {}
    void configure() override { log_->push_back("Firebase.configure"); }

private:
    CallLog log_;
};

class RecordingFacebookCore final : public services::FacebookCore {
public:
    explicit RecordingFacebookCore(CallLog log) : log_(std::move(log)) {}
    void setAdvertiserTrackingEnabled(bool enabled) override {
        log_->push_back(std::string("Facebook.advertiserTracking ") + (enabled ? "true" : "false"));
    }
    bool applicationDidFinishLaunching(const std::map<std::string, std::string>& launchOptions) override {
        log_->push_back("Facebook.didFinishLaunching " + describe(launchOptions));
        return true;
    }
    // Only whether the annotation holds a value is logged, never its content, and a missing source
    // application is logged as none.
    bool openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                 const std::any& annotation) override {
        log_->push_back("Facebook.openUrl " + url + " source=" + sourceApplication.value_or("none") +
                        " annotation=" + (annotation.has_value() ? "yes" : "none"));
        // Returns takesUrls, so a test can make the URL be refused by setting it to false.
        return takesUrls;
    }
    bool takesUrls = true;

private:
    CallLog log_;
};

class RecordingMetrica final : public services::YandexMetrica {
public:
    explicit RecordingMetrica(CallLog log) : log_(std::move(log)) {}
    void activate(const services::YandexMetricaConfiguration&) override {
        log_->push_back("Metrica.activate");
    }
    // Calls onFailure whenever one is given, so every report goes through the failure path.
    void reportEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                     FailureCallback onFailure) override {
        log_->push_back("Metrica.reportEvent " + name + " " + describe(parameters));
        if (onFailure) onFailure("not sent");  // a failure changes nothing for the application
    }

private:
    CallLog log_;
};

// Reports one status for its whole life and calls the completion synchronously with it, so a
// request never changes the status.
class FixedTracking final : public services::TrackingAuthorization {
public:
    explicit FixedTracking(services::TrackingAuthorizationStatus status) : status_(status) {}
    services::TrackingAuthorizationStatus status() const override { return status_; }
    void requestAuthorization(Completion completion) override { completion(status_); }

private:
    services::TrackingAuthorizationStatus status_;
};

class RecordingTenjin final : public services::Tenjin {
public:
    explicit RecordingTenjin(CallLog log) : log_(std::move(log)) {}
    void sharedInstance(const std::string& apiKey) override {
        // Logs only the key's length, so the log never holds the key itself.
        log_->push_back("Tenjin.sharedInstance " + std::to_string(apiKey.size()));
    }
    void optIn() override { log_->push_back("Tenjin.optIn"); }
    void optOut() override { log_->push_back("Tenjin.optOut"); }
    void registerAppForAdNetworkAttribution() override {
        log_->push_back("Tenjin.registerAppForAdNetworkAttribution");
    }
    void connect() override { log_->push_back("Tenjin.connect"); }
    void sendEvent(const std::string& name) override { log_->push_back("Tenjin.sendEvent " + name); }
    void updatePostbackConversionValue(std::int32_t) override { log_->push_back("Tenjin.conversionValue"); }
    // Both transaction overloads log the same line, so the log cannot tell them apart.
    void transaction(const std::string&, const std::string&, std::int64_t, const std::string&) override {
        log_->push_back("Tenjin.transaction");
    }
    void transaction(const std::string&, const std::string&, std::int64_t, const std::string&,
                     const std::string&, const std::vector<std::uint8_t>&) override {
        log_->push_back("Tenjin.transaction");
    }

private:
    CallLog log_;
};

}  // namespace vistrel::testing
