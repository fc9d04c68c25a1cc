#pragma once

namespace services {

// How the last fetch ended. The numbers are the backend's own and are kept in its state file.
enum class RemoteConfigFetchStatus : int {
    noFetchYet = 0,
    success = 1,
    failure = 2,
    throttled = 3,
};

}  // namespace services
