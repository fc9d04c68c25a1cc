/*
 * Test SDKs that turn each call on the Firebase, Crashlytics, AppEvents and Tenjin interfaces into
 * one readable text line in a shared CallLog, in the order the calls were made. InstalledRecorders
 * builds one recorder per service around a single CallLog and puts them into the global SDK slot
 * for its lifetime. A test that holds one therefore sees every call the drains make and can
 * compare calls() with an expected list.
 */
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "services/analytics/AnalyticsSdks.h"

namespace analytics::testing {

// Every SDK call as one line of text, in the order they were made across all services, e.g.
// "FirebaseAnalytics.logEvent(Test_Finished, {Loss=none, Test=visual-acuity})".
class CallLog {
public:
    // Locked so drains logging from several threads append whole entries without racing on the
    // vector.
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // Returns a copy taken under the lock, so the caller can compare it while other threads keep
    // adding.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    // mutable so the const calls() can still lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// Writes entries in the map's key order as key=value, separated by commas: {Test: x, Loss: y}
// gives "{Loss=y, Test=x}", and an empty map gives "{}".
inline std::string text(const std::map<std::string, std::string>& map) {
    std::string result = "{";
    for (const auto& [key, value] : map) {
        // The result holds just "{" until the first entry is added, so a size above 1 means a
        // separator is needed.
        if (result.size() > 1) result += ", ";
        result += key + "=" + value;
    }
    return result + "}";
}

// Shortest text that reads back as the same double, independent of the process locale: 4.99 gives
// "4.99" and 10.0 gives "10".
inline std::string text(double value) {
    char buffer[32];
    // 32 characters is more than the longest shortest-form double needs, so the conversion never
    // runs out of room and ptr marks the end of the digits.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

class RecordingFirebase final : public services::FirebaseAnalytics {
public:
    explicit RecordingFirebase(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        log_->add("FirebaseAnalytics.logEvent(" + name + ", " + text(parameters) + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

class RecordingCrashlytics final : public services::Crashlytics {
public:
    explicit RecordingCrashlytics(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void record(const fundrel::Error& error) override {
        // Fields go in the order domain, code, userInfo, description, each separated by a comma.
        log_->add("Crashlytics.record(" + error.domain + ", " + std::to_string(error.code) + ", " +
                  text(error.userInfo) + ", " + error.description + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

class RecordingAppEvents final : public services::AppEvents {
public:
    explicit RecordingAppEvents(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        log_->add("AppEvents.logEvent(" + name + ", " + text(parameters) + ")");
    }
    void logPurchase(double amount, const std::string& currency,
                     const std::map<std::string, std::string>& parameters) override {
        // The amount goes through text(double), so the line shows the shortest round-trip form
        // rather than a fixed number of decimals.
        log_->add("AppEvents.logPurchase(" + text(amount) + ", " + currency + ", " + text(parameters) + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

class RecordingTenjin final : public services::Tenjin {
public:
    explicit RecordingTenjin(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    // Records the key exactly as passed; the recorder masks nothing itself.
    void sharedInstance(const std::string& apiKey) override {
        log_->add("Tenjin.sharedInstance(" + apiKey + ")");
    }
    void optIn() override { log_->add("Tenjin.optIn()"); }
    void optOut() override { log_->add("Tenjin.optOut()"); }
    void registerAppForAdNetworkAttribution() override {
        log_->add("Tenjin.registerAppForAdNetworkAttribution()");
    }
    void connect() override { log_->add("Tenjin.connect()"); }
    void sendEvent(const std::string& name) override { log_->add("Tenjin.sendEvent(" + name + ")"); }
    void updatePostbackConversionValue(std::int32_t value) override {
        log_->add("Tenjin.updatePostbackConversionValue(" + std::to_string(value) + ")");
    }
    void transaction(const std::string& productName, const std::string& currencyCode, std::int64_t quantity,
                     const std::string& unitPrice) override {
        log_->add("Tenjin.transaction(" + productName + ", " + currencyCode + ", " +
                  std::to_string(quantity) + ", " + unitPrice + ")");
    }
    // The receipt bytes are copied in as raw characters, so a receipt file containing RCPT shows
    // as receipt=RCPT.
    void transaction(const std::string& productName, const std::string& currencyCode, std::int64_t quantity,
                     const std::string& unitPrice, const std::string& transactionId,
                     const std::vector<std::uint8_t>& receipt) override {
        log_->add("Tenjin.transaction(" + productName + ", " + currencyCode + ", " +
                  std::to_string(quantity) + ", " + unitPrice + ", " + transactionId +
                  ", receipt=" + std::string(receipt.begin(), receipt.end()) + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

// Installs recorders for every analytics SDK for the lifetime of the object, then puts back what was
// installed before.
class InstalledRecorders {
public:
    std::vector<std::string> calls() const { return log->calls(); }

    // Declared before installed_ so it is built first, since every recorder in installed_'s
    // initializer takes this log. In reverse destruction order, the slot is restored before the
    // log is released.
    const std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

private:
    // All four recorders share one CallLog, so calls across services keep one global order.
    foundation::ScopedReplacement<std::optional<services::AnalyticsSdks>> installed_{
        services::AnalyticsSdks::slot(), services::AnalyticsSdks{std::make_shared<RecordingFirebase>(log),
                                                                 std::make_shared<RecordingCrashlytics>(log),
                                                                 std::make_shared<RecordingAppEvents>(log),
                                                                 std::make_shared<RecordingTenjin>(log)}};
};

}  // namespace analytics::testing
