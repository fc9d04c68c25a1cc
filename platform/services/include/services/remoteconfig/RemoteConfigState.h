#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "services/remoteconfig/RemoteConfigFetchStatus.h"

namespace services {

// What the remote-configuration backend keeps between runs.
struct RemoteConfigState {
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    RemoteConfigFetchStatus lastFetchStatus = RemoteConfigFetchStatus::noFetchYet;
    // Seconds since the epoch of the last successful fetch.
    std::optional<double> lastFetchTime;

    // A missing or unreadable file gives the empty state: the backend then starts as on first run.
    // Only a regular file of a bounded size is read, and a document in it that would be refused
    // from a source (a value nested too deep) is refused here too.
    static RemoteConfigState load(const std::filesystem::path& file);
    // Writes compact JSON through a temporary file and a rename (foundation::AtomicFile), so a
    // crash never leaves half a file. Returns whether the file was written.
    bool save(const std::filesystem::path& file) const;

    bool operator==(const RemoteConfigState&) const = default;
};

}  // namespace services
