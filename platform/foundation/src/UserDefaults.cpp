#include "foundation/UserDefaults.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "Base64.h"
#include "FileLock.h"
#include "RecoveringJsonReader.h"
#include "foundation/ApplicationNotifications.h"
#include "foundation/AtomicFile.h"
#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"
#include "reactive/PassthroughSubject.h"

namespace foundation {
namespace {

using nlohmann::json;

// Far beyond what the application keeps (a few short values), and small enough to read at start.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        return found->pw_dir;
    }
    return ".";
}

// 1 and 1.0 compare equal as JSON, but they are different kinds here. A whole number is one kind,
// though the JSON reader gives one read from the file a type of its own when it is not negative.
bool sameValue(const json& a, const json& b) {
    const bool sameKind = a.is_number_integer() ? b.is_number_integer() : a.type() == b.type();
    return sameKind && a == b;
}

}  // namespace

struct UserDefaults::State : std::enable_shared_from_this<State> {
    std::filesystem::path file;
    std::filesystem::path lockFile;
    // Something other than a regular file was in the way at start (a directory, a device): it is
    // not ours to replace, so changes live in memory only.
    bool memoryOnly = false;

    // One change of this process's own, not yet written: a value, or nothing for a removal. Its
    // number tells a write which changes it wrote.
    struct Change {
        std::optional<json> value;
        std::uint64_t number = 0;
    };

    mutable std::mutex mutex;  // guards what follows, up to fileMutex
    // The members of the file as last read or written: what this process's own changes go over.
    json fileMembers = json::object();
    // The version of the file they came from; nothing when no regular file was there.
    std::optional<FileIdentity> fileIdentity;
    // That version holds more than was read (damage, or a size past the bound): it is kept beside
    // the store before it is replaced, so no write ever loses what could not be read.
    bool keepOriginal = false;
    std::map<std::string, Change, std::less<>> own;
    std::uint64_t changeCount = 0;
    // What reads answer: the file's members with this process's own changes over them.
    json members = json::object();

    std::mutex fileMutex;  // one writer at a time in this process; guards what follows
    bool reportedUnkept = false;
    bool reportedUnlocked = false;

    reactive::PassthroughSubject<std::vector<std::string>> outside;
    reactive::AnyCancellable activation;

    void rebuildMembers() {
        members = fileMembers;
        for (const auto& [key, change] : own) {
            if (change.value) {
                members[key] = *change.value;
            } else {
                members.erase(key);
            }
        }
    }

    // Takes a reading of the file as the new base. Where the file was not read whole, the members
    // that were read win over what was known and the rest stays as it was known: damage tells
    // nothing of what another process removed. Adds to `changed` the keys whose values changed, this
    // process's own keys aside. Called with `mutex` held.
    void absorb(const AtomicFile::Reading& reading, std::vector<std::string>& changed) {
        json next = fileMembers;
        switch (reading.status) {
            case AtomicFile::ReadStatus::read: {
                auto result = RecoveringJsonReader::readMembers(reading.contents);
                if (result.whole) {
                    next = std::move(result.members);
                } else {
                    for (auto& [key, value] : result.members.items()) next[key] = std::move(value);
                }
                keepOriginal = !result.whole;
                break;
            }
            case AtomicFile::ReadStatus::missing:
                next = json::object();
                keepOriginal = false;
                break;
            case AtomicFile::ReadStatus::notRegular:
                // Not ours to read or replace; a write will fail and keep its changes for later.
                keepOriginal = false;
                break;
            case AtomicFile::ReadStatus::tooLarge:
            case AtomicFile::ReadStatus::unreadable:
                keepOriginal = true;
                break;
        }
        std::set<std::string, std::less<>> keys;
        for (const auto& [key, value] : fileMembers.items()) keys.insert(key);
        for (const auto& [key, value] : next.items()) keys.insert(key);
        for (const auto& key : keys) {
            if (own.contains(key)) continue;
            auto before = fileMembers.find(key);
            auto after = next.find(key);
            const bool had = before != fileMembers.end();
            const bool has = after != next.end();
            if (had != has || (had && !sameValue(*before, *after))) changed.push_back(key);
        }
        fileMembers = std::move(next);
        fileIdentity = reading.identity;
        rebuildMembers();
    }

    // Reads the file again if it is not the version last read. One stat when it is. Called with
    // `mutex` held.
    void refreshLocked(std::vector<std::string>& changed) {
        if (memoryOnly) return;
        if (AtomicFile::identify(file) == fileIdentity) return;
        absorb(AtomicFile::read(file, kMaxFileBytes), changed);
    }

    void refresh() {
        std::vector<std::string> changed;
        {
            std::lock_guard lock(mutex);
            refreshLocked(changed);
        }
        announce(std::move(changed));
    }

    // Screens follow the store's values on the main thread, so that is where they hear of changes.
    void announce(std::vector<std::string> changed) {
        if (changed.empty()) return;
        std::weak_ptr<State> weak = shared_from_this();
        MainQueue::main()->async([weak, changed = std::move(changed)] {
            if (auto state = weak.lock()) state->outside.send(changed);
        });
    }

    std::optional<json> find(std::string_view key) {
        std::vector<std::string> changed;
        std::optional<json> found;
        {
            std::lock_guard lock(mutex);
            refreshLocked(changed);
            if (auto it = members.find(key); it != members.end()) found = *it;
        }
        announce(std::move(changed));
        return found;
    }

    // Records a change of this process's own (a value, or nothing to remove the key) if it changes
    // what the store holds, then writes the file.
    void change(std::string_view key, std::optional<json> value) {
        std::vector<std::string> changed;
        bool changes = false;
        {
            std::lock_guard lock(mutex);
            // Compared with the latest version, so a value another process changed is set again.
            refreshLocked(changed);
            auto it = members.find(key);
            changes = value ? it == members.end() || !sameValue(*it, *value) : it != members.end();
            if (changes) {
                if (value) {
                    members[std::string(key)] = *value;
                } else {
                    members.erase(it);
                }
                if (!memoryOnly) own[std::string(key)] = Change{std::move(value), ++changeCount};
            }
        }
        if (changes && !memoryOnly) write(changed);
        announce(std::move(changed));
    }

    // Writes this process's unwritten changes over the file's latest version, under the lock that
    // every process sharing the file takes. The file is written outside `mutex`, so readers never
    // wait for the disk.
    void write(std::vector<std::string>& changed) {
        std::lock_guard writing(fileMutex);
        {
            std::lock_guard lock(mutex);
            if (own.empty()) return;  // a later change has written this one already
        }
        std::error_code ignored;
        std::filesystem::create_directories(lockFile.parent_path().empty() ? "." : lockFile.parent_path(),
                                            ignored);
        FileLock lock(lockFile);
        reportUnlocked(lock.outcome());

        json merged;
        std::string contents;
        std::uint64_t upTo = 0;
        bool keep = false;
        std::optional<FileIdentity> base;
        {
            std::lock_guard guard(mutex);
            refreshLocked(changed);
            base = fileIdentity;
            merged = fileMembers;
            for (const auto& [key, change] : own) {
                if (change.value) {
                    merged[key] = *change.value;
                } else {
                    merged.erase(key);
                }
            }
            upTo = changeCount;
            keep = keepOriginal;
            // Compact: what a write produces stays proportional to what was read.
            contents = merged.dump(-1, ' ', false, json::error_handler_t::replace);
            contents += '\n';
        }
        if (keep) {
            if (!keepOriginalAside()) return;
            // Kept once: a write that fails now does not keep the same version again.
            std::lock_guard guard(mutex);
            if (fileIdentity == base) keepOriginal = false;
        }
        FileIdentity written;
        // A failed write keeps the changes in memory; the next change tries the file again.
        if (!AtomicFile::replace(file, contents, &written)) return;
        std::lock_guard guard(mutex);
        fileMembers = std::move(merged);
        fileIdentity = written;
        keepOriginal = false;
        std::erase_if(own, [upTo](const auto& entry) { return entry.second.number <= upTo; });
        rebuildMembers();
    }

    // Called with fileMutex held.
    void reportUnlocked(FileLock::Outcome outcome) {
        // A lock file that cannot be made means a file that cannot be written either: the write
        // fails on its own.
        if (outcome != FileLock::Outcome::notRegular || std::exchange(reportedUnlocked, true)) return;
        std::fprintf(stderr, "vistrel: %s is written without its lock: %s is not a regular file\n",
                     file.c_str(), lockFile.c_str());
    }

    // Called with fileMutex held.
    bool keepOriginalAside() {
        if (auto kept = AtomicFile::keepCopy(file, "damaged")) {
            if (!kept->empty()) {
                std::fprintf(stderr, "vistrel: %s was not read whole; the original is kept as %s\n",
                             file.c_str(), kept->c_str());
            }
            return true;
        }
        if (!std::exchange(reportedUnkept, true)) {
            std::fprintf(stderr,
                         "vistrel: preferences are kept in memory only: %s was not read whole and "
                         "cannot be kept aside\n",
                         file.c_str());
        }
        return false;
    }
};

UserDefaults::UserDefaults(std::filesystem::path file) : state_(std::make_shared<State>()) {
    state_->file = std::move(file);
    state_->lockFile = state_->file;
    state_->lockFile += ".lock";
    auto reading = AtomicFile::read(state_->file, kMaxFileBytes);
    if (reading.status == AtomicFile::ReadStatus::notRegular) {
        state_->memoryOnly = true;
        return;
    }
    std::vector<std::string> ignored;  // nothing was known before
    state_->absorb(reading, ignored);
    // A person who edited the file, or changed a setting in another instance, comes back to this
    // one: what they changed shows at once, not at the next read.
    std::weak_ptr<State> weak = state_;
    state_->activation = NotificationCenter::defaultCenter()
                             .publisher(applicationDidBecomeActiveNotification)
                             .sink([weak](const Notification&) {
                                 if (auto state = weak.lock()) state->refresh();
                             });
}

UserDefaults::~UserDefaults() = default;

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    return slot().currentOr([] { return std::make_shared<UserDefaults>(standardLocation()); });
}

Replaceable<std::shared_ptr<UserDefaults>>& UserDefaults::slot() {
    static Replaceable<std::shared_ptr<UserDefaults>> defaults;
    return defaults;
}

std::filesystem::path UserDefaults::standardLocation() {
    std::filesystem::path dataHome;
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        dataHome = xdg;
    } else {
        dataHome = homeFolder() / ".local" / "share";
    }
    return dataHome / "vistrel" / "user-defaults.json";
}

const std::filesystem::path& UserDefaults::path() const {
    return state_->file;
}

std::optional<bool> UserDefaults::getBool(std::string_view key) const {
    auto value = state_->find(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::int64_t> UserDefaults::getInteger(std::string_view key) const {
    auto value = state_->find(key);
    if (!value) return std::nullopt;
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value->is_number_integer()) return value->get<std::int64_t>();
    return std::nullopt;
}

std::optional<double> UserDefaults::getDouble(std::string_view key) const {
    auto value = state_->find(key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::optional<std::string> UserDefaults::getString(std::string_view key) const {
    auto value = state_->find(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<Data> UserDefaults::getData(std::string_view key) const {
    auto value = state_->find(key);
    if (!value || !value->is_string()) return std::nullopt;
    return base64::decode(value->get_ref<const std::string&>());
}

void UserDefaults::setBool(std::string_view key, bool value) {
    state_->change(key, json(value));
}

void UserDefaults::setInteger(std::string_view key, std::int64_t value) {
    state_->change(key, json(value));
}

void UserDefaults::setDouble(std::string_view key, double value) {
    state_->change(key, std::isfinite(value) ? json(value) : json(nullptr));
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    state_->change(key, json(std::string(value)));
}

void UserDefaults::setData(std::string_view key, const Data& value) {
    state_->change(key, json(base64::encode(value)));
}

void UserDefaults::remove(std::string_view key) {
    state_->change(key, std::nullopt);
}

bool UserDefaults::contains(std::string_view key) const {
    return state_->find(key).has_value();
}

reactive::AnyPublisher<std::vector<std::string>> UserDefaults::outsideChanges() const {
    return state_->outside.publisher();
}

}  // namespace foundation
