/*
 * Stands in for the Facebook core SDK by appending each call to an event log under one service
 * name. Only summaries of the arguments are recorded: the enabled flag, the number of launch
 * options, and for opened URLs the scheme, length, source application and whether an annotation
 * came.
 */
#include "services/startup/LoggingFacebookCore.h"

#include <cstdint>

namespace services {
namespace {

constexpr std::string_view kService = "FacebookCore";

std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    return colon == std::string::npos ? std::string() : url.substr(0, colon);
}

}  // namespace

void LoggingFacebookCore::setAdvertiserTrackingEnabled(bool enabled) {
    log_->append(kService, "setAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

bool LoggingFacebookCore::applicationDidFinishLaunching(
    const std::map<std::string, std::string>& launchOptions) {
    log_->append(kService, "applicationDidFinishLaunching",
                 {{"optionCount", static_cast<std::int64_t>(launchOptions.size())}});
    return true;
}

bool LoggingFacebookCore::openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                                  const std::any& annotation) {
    log_->append(kService, "openUrl",
                 {{"scheme", schemeOf(url)},
                  {"urlLength", static_cast<std::int64_t>(url.size())},
                  {"sourceApplication", sourceApplication ? SdkValue(*sourceApplication) : SdkValue(nullptr)},
                  {"hasAnnotation", annotation.has_value()}});
    // Always false, so callers treat the URL as not handled here.
    return false;
}

}  // namespace services
