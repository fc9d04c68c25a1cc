#pragma once

namespace services {

// What a fetch-and-activate call did.
enum class RemoteConfigFetchAndActivateStatus : int {
    // New values came from the source and are now active.
    successFetchedFromRemote = 0,
    // The minimum fetch interval had not passed: values fetched earlier were used.
    successUsingPreFetchedData = 1,
    error = 2,
};

}  // namespace services
