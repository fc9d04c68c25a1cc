/*
 * Lets a test drive the service by hand. entries and status decide what the service reads.
 * fetchAndActivate only counts the call and queues its completion, and completeFetch later runs
 * the oldest queued completion with the result the test picks. Fetches therefore complete in the
 * order they were made.
 */
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "services/remoteconfig/RemoteConfig.h"

// A backend whose active entries the test sets, and whose fetches wait until the test completes
// them (standing in for the backend's own thread).
class FakeRemoteConfig final : public services::RemoteConfig {
public:
    // Kept in insertion order. With a duplicate key, allKeys lists it twice but configValue always
    // finds the first entry.
    std::vector<std::pair<std::string, std::string>> entries;
    // Starts with no fetch yet, so make returns nothing until a test changes the status.
    services::RemoteConfigFetchStatus status = services::RemoteConfigFetchStatus::noFetchYet;
    services::RemoteConfigSettings settings;
    std::deque<FetchAndActivateCompletion> pendingFetches;
    int fetchCount = 0;

    // Takes the oldest pending completion, so a test calls this only after a fetch has been
    // started.
    void completeFetch(services::RemoteConfigFetchAndActivateStatus result) {
        auto completion = std::move(pendingFetches.front());
        pendingFetches.pop_front();
        // Only the error result comes with an error value, a transport error; success results
        // carry none.
        if (result == services::RemoteConfigFetchAndActivateStatus::error) {
            completion(result,
                       services::RemoteConfigError{services::RemoteConfigError::Code::transport, "offline"});
        } else {
            completion(result, std::nullopt);
        }
    }

    void setConfigSettings(const services::RemoteConfigSettings& newSettings) override {
        settings = newSettings;
    }
    services::RemoteConfigSettings configSettings() const override { return settings; }
    void fetchAndActivate(FetchAndActivateCompletion completion) override {
        // Counts every request, including those a test never completes.
        ++fetchCount;
        pendingFetches.push_back(std::move(completion));
    }
    services::RemoteConfigFetchStatus lastFetchStatus() const override { return status; }
    std::vector<std::string> allKeys(services::RemoteConfigSource source) const override {
        std::vector<std::string> keys;
        // Only the remote source has keys; any other source gets an empty list.
        if (source != services::RemoteConfigSource::remote) return keys;
        for (const auto& [key, value] : entries) keys.push_back(key);
        return keys;
    }
    services::RemoteConfigValue configValue(const std::string& key) const override {
        for (const auto& [entryKey, value] : entries) {
            if (entryKey == key) return services::RemoteConfigValue(value);
        }
        // A missing key gives a default value.
        return services::RemoteConfigValue();
    }
};
