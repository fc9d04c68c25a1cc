/*
 * Stands in for services::FacebookCore in tests and writes each call as one line to the shared
 * CallLog. The launch always reports success, while openUrl answers with takesUrls, so a test can
 * make a URL be refused.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/startup/FacebookCore.h"
#include "testsupport/CallLog.h"
#include "testsupport/CallText.h"

namespace testsupport {

// Takes the URLs it is offered while `takesUrls` is true.
class RecordingFacebookCore final : public services::FacebookCore {
public:
    explicit RecordingFacebookCore(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void setAdvertiserTrackingEnabled(bool enabled) override {
        log_->add("FacebookCore.setAdvertiserTrackingEnabled(" + callText(enabled) + ")");
    }
    bool applicationDidFinishLaunching(const std::map<std::string, std::string>& launchOptions) override {
        log_->add("FacebookCore.applicationDidFinishLaunching(" + callText(launchOptions) + ")");
        // The launch is reported as successful whatever the options were.
        return true;
    }
    bool openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                 const std::any& annotation) override {
        // An absent source application shows as none, and the annotation only as yes or none,
        // because a std::any carries no text of its own to print.
        log_->add("FacebookCore.openUrl(" + url +
                  ", sourceApplication=" + sourceApplication.value_or("none") +
                  ", annotation=" + (annotation.has_value() ? "yes" : "none") + ")");
        return takesUrls;
    }
    bool takesUrls = true;

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
