#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/SerialQueue.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteConfigState.h"

namespace services {

// The desktop backend. It reads one flat JSON object whose values are texts from its source, an
// https:// URL or a local file, and keeps the fetched values, the active values and the last fetch
// in a state file, so values activated in an earlier run are there before any new fetch. With no
// source every fetch fails and the active values stay as they were.
//
// Fetches run one at a time on the backend's own thread, which also runs the completions.
class LiveRemoteConfig final : public RemoteConfig {
public:
    struct Options {
        // "https://..." or an absolute file path; empty for none.
        std::string source;
        // Where fetched and active values live between runs; empty keeps them in memory only.
        std::filesystem::path stateFile;
        // Reads the minimum fetch interval against this clock; the system clock when absent.
        std::shared_ptr<foundation::Clock> clock;
        double timeoutSeconds = 15.0;
        std::size_t maxDocumentBytes = 1024 * 1024;
        // Lets a test serve the document over plain http from the loopback; never set in the app.
        bool allowPlainHttpForTesting = false;
    };

    // The source from VISTREL_REMOTE_CONFIG_SOURCE, the state in the user's data folder.
    static Options optionsFromEnvironment();

    explicit LiveRemoteConfig(Options options);
    ~LiveRemoteConfig() override;

    void setConfigSettings(const RemoteConfigSettings& settings) override;
    RemoteConfigSettings configSettings() const override;
    void fetchAndActivate(FetchAndActivateCompletion completion) override;
    RemoteConfigFetchStatus lastFetchStatus() const override;
    std::vector<std::string> allKeys(RemoteConfigSource source) const override;
    RemoteConfigValue configValue(const std::string& key) const override;

private:
    void runFetchAndActivate(const FetchAndActivateCompletion& completion);
    // Called with the mutex held.
    void save() const;

    Options options_;
    mutable std::mutex mutex_;
    RemoteConfigSettings settings_;
    RemoteConfigState state_;
    // Last member: its destructor finishes the fetch under way while the rest is still alive.
    std::unique_ptr<foundation::SerialQueue> queue_;
};

}  // namespace services
