/*
 * Implements remote configuration for desktops: the document comes from an https URL or an
 * absolute file path named in the environment. The fetched and active values persist in a state
 * file under the user's data folder. fetchAndActivate() only queues work on a serial queue, so
 * runs happen one at a time off the caller's thread. Each run either reactivates the last fetch
 * inside the minimum interval, or loads, parses and stores a new document. mutex_ guards state_
 * and settings_, which the readers consult from any thread.
 */
#include "services/remoteconfig/LiveRemoteConfig.h"

#include <cstdlib>
#include <variant>

#include "foundation/AtomicFile.h"
#include "foundation/SystemClock.h"
#include "remoteconfig/HttpDocumentFetcher.h"
#include "remoteconfig/RemoteConfigDocument.h"

namespace services {
namespace {

// Only absolute values count: a relative XDG_DATA_HOME falls back to HOME, and with neither the
// empty path leaves the state unloaded and unsaved.
std::filesystem::path userDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "vistrel";
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "vistrel";
    }
    return {};
}

std::variant<std::string, RemoteConfigError> readFile(const std::filesystem::path& path,
                                                      std::size_t maxBytes) {
    auto reading = foundation::AtomicFile::read(path, maxBytes);
    // Only a complete read yields text; an oversized file keeps its own code, and any other status
    // reads as a transport error naming the path.
    switch (reading.status) {
        case foundation::AtomicFile::ReadStatus::read:
            return std::move(reading.contents);
        case foundation::AtomicFile::ReadStatus::tooLarge:
            return RemoteConfigError{RemoteConfigError::Code::tooLarge,
                                     "the document is larger than the cap"};
        default:
            return RemoteConfigError{RemoteConfigError::Code::transport, "cannot read " + path.string()};
    }
}

std::variant<std::string, RemoteConfigError> loadDocument(const LiveRemoteConfig::Options& options) {
    const std::string& source = options.source;
    // Scheme checks come first; an http source is passed on, and HttpDocumentFetcher refuses it
    // unless plain http is allowed for testing.
    if (source.empty())
        return RemoteConfigError{RemoteConfigError::Code::noSource, "no remote configuration source is set"};
    if (source.starts_with("https://") || source.starts_with("http://")) {
        return HttpDocumentFetcher::get(
            {source, options.allowPlainHttpForTesting, options.timeoutSeconds, options.maxDocumentBytes});
    }
    // Only absolute paths are read; a relative path or another scheme, such as ftp, is refused.
    if (source.starts_with('/')) return readFile(source, options.maxDocumentBytes);
    return RemoteConfigError{RemoteConfigError::Code::refusedSource,
                             "the source is neither an https URL nor an absolute path"};
}

}  // namespace

LiveRemoteConfig::Options LiveRemoteConfig::optionsFromEnvironment() {
    Options options;
    if (const char* source = std::getenv("VISTREL_REMOTE_CONFIG_SOURCE")) options.source = source;
    if (auto folder = userDataFolder(); !folder.empty()) options.stateFile = folder / "remote-config.json";
    return options;
}

LiveRemoteConfig::LiveRemoteConfig(Options options)
    : options_(std::move(options)),
      state_(RemoteConfigState::load(options_.stateFile)),
      queue_(std::make_unique<foundation::SerialQueue>("vistrel.remote-config")) {
    // Only a missing clock is replaced by the system clock, so a clock supplied in options drives
    // the interval checks.
    if (!options_.clock) options_.clock = std::make_shared<foundation::SystemClock>();
}

LiveRemoteConfig::~LiveRemoteConfig() {
    // The queue goes before the other members are destroyed, since queued work captures this and
    // touches state_ and options_.
    queue_.reset();
}

void LiveRemoteConfig::setConfigSettings(const RemoteConfigSettings& settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

RemoteConfigSettings LiveRemoteConfig::configSettings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void LiveRemoteConfig::fetchAndActivate(FetchAndActivateCompletion completion) {
    // Returns at once; the completion runs later on the queue, not on the caller's thread.
    queue_->async([this, completion = std::move(completion)] { runFetchAndActivate(completion); });
}

void LiveRemoteConfig::runFetchAndActivate(const FetchAndActivateCompletion& completion) {
    const double now = options_.clock->now();
    bool fresh = false;
    {
        std::lock_guard lock(mutex_);
        // Example: last fetch at 1000 s, an interval of 3600 s and now at 2000 s gives fresh; now
        // at 500 s, a clock that went back, is not fresh and forces a fetch.
        fresh = state_.lastFetchTime && now >= *state_.lastFetchTime &&
                now - *state_.lastFetchTime < settings_.minimumFetchInterval;
        // Within the interval nothing is fetched; what was fetched last time becomes active.
        if (fresh && state_.active != state_.fetched) {
            state_.active = state_.fetched;
            save();
        }
    }
    if (fresh) {
        if (completion)
            completion(RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData, std::nullopt);
        return;
    }

    // Loading and parsing happen outside the lock, so readers are not held up by the network or
    // the disk.
    auto loaded = loadDocument(options_);
    // A load error passes through unchanged; only loaded text is parsed, and a parse error takes
    // its place.
    std::variant<RemoteConfigDocument::Values, RemoteConfigError> parsed =
        std::holds_alternative<std::string>(loaded)
            ? RemoteConfigDocument::parse(std::get<std::string>(loaded))
            : std::get<RemoteConfigError>(loaded);

    std::optional<RemoteConfigError> failure;
    {
        std::lock_guard lock(mutex_);
        if (auto* values = std::get_if<RemoteConfigDocument::Values>(&parsed)) {
            state_.fetched = std::move(*values);
            state_.active = state_.fetched;
            state_.lastFetchStatus = RemoteConfigFetchStatus::success;
            // Only success moves lastFetchTime, so after a failure the interval still runs from
            // the last success and the earlier values stay active.
            state_.lastFetchTime = now;
        } else {
            failure = std::get<RemoteConfigError>(parsed);
            state_.lastFetchStatus = RemoteConfigFetchStatus::failure;
        }
        // Saved on failure too, so the stored status records the failure.
        save();
    }
    if (!completion) return;
    if (failure) {
        completion(RemoteConfigFetchAndActivateStatus::error, std::move(failure));
    } else {
        completion(RemoteConfigFetchAndActivateStatus::successFetchedFromRemote, std::nullopt);
    }
}

// Every caller holds mutex_, which keeps state_ from changing while it is written.
void LiveRemoteConfig::save() const {
    // A state that cannot be written only costs the next run its head start.
    state_.save(options_.stateFile);
}

RemoteConfigFetchStatus LiveRemoteConfig::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return state_.lastFetchStatus;
}

std::vector<std::string> LiveRemoteConfig::allKeys(RemoteConfigSource source) const {
    // Only the remote source has keys here; any other source yields an empty list.
    if (source != RemoteConfigSource::remote) return {};
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(state_.active.size());
    // Keys come out in the map's sorted order.
    for (const auto& [key, value] : state_.active) keys.push_back(key);
    return keys;
}

RemoteConfigValue LiveRemoteConfig::configValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = state_.active.find(key);
    // A missing key yields a default-constructed value rather than an error.
    if (found == state_.active.end()) return RemoteConfigValue();
    return RemoteConfigValue(found->second);
}

}  // namespace services
