#pragma once

namespace services {

struct RemoteConfigSettings {
    // Fetches within this many seconds of the last successful one use the values fetched then.
    double minimumFetchInterval = 43'200.0;
};

}  // namespace services
