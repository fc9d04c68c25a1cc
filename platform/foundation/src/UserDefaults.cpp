#include "foundation/UserDefaults.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "Base64.h"
#include "RecoveringJsonReader.h"
#include "foundation/AtomicFile.h"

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

}  // namespace

struct UserDefaults::State {
    std::filesystem::path file;
    // Something other than a regular file is in the way (a directory, a device): it is not ours to
    // replace, so changes live in memory only.
    bool memoryOnly = false;

    mutable std::mutex mutex;  // guards members and generation
    json members = json::object();
    std::uint64_t generation = 0;

    std::mutex fileMutex;  // one writer at a time; the newest contents win; guards what follows
    std::uint64_t written = 0;
    // The file on disk holds more than was read (damage, or a size past the bound): it is kept
    // beside the store before it is first replaced, so no write ever loses what could not be read.
    bool keepOriginal = false;
    bool reportedUnkept = false;

    std::optional<json> find(std::string_view key) const {
        std::lock_guard lock(mutex);
        auto it = members.find(key);
        if (it == members.end()) return std::nullopt;
        return *it;
    }

    // Applies a change and, if it changed anything, writes the whole store. The file is written
    // outside the member lock so readers never wait for the disk.
    template <class Change>
    void update(Change change) {
        std::string contents;
        std::uint64_t mine = 0;
        {
            std::lock_guard lock(mutex);
            if (!change(members)) return;
            if (memoryOnly) return;
            mine = ++generation;
            // Compact: what a write produces stays proportional to what was read.
            contents = members.dump(-1, ' ', false, json::error_handler_t::replace);
            contents += '\n';
        }
        std::lock_guard lock(fileMutex);
        if (mine <= written) return;  // a later change has been written already
        if (keepOriginal && !keepOriginalAside()) return;
        // A failed write keeps the value in memory; the next change tries the file again.
        if (AtomicFile::replace(file, contents)) written = mine;
    }

    // Called with fileMutex held.
    bool keepOriginalAside() {
        if (auto kept = AtomicFile::keepCopy(file, "damaged")) {
            if (!kept->empty()) {
                std::fprintf(stderr, "vistrel: %s was not read whole; the original is kept as %s\n",
                             file.c_str(), kept->c_str());
            }
            keepOriginal = false;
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

    void set(std::string_view key, json value) {
        update([&](json& all) {
            auto it = all.find(key);
            // 1 and 1.0 compare equal as JSON, but they are different kinds here.
            if (it != all.end() && it->type() == value.type() && *it == value) return false;
            all[std::string(key)] = std::move(value);
            return true;
        });
    }
};

UserDefaults::UserDefaults(std::filesystem::path file) : state_(std::make_unique<State>()) {
    state_->file = std::move(file);
    auto reading = AtomicFile::read(state_->file, kMaxFileBytes);
    switch (reading.status) {
        case AtomicFile::ReadStatus::read: {
            auto result = RecoveringJsonReader::readMembers(reading.contents);
            state_->members = std::move(result.members);
            state_->keepOriginal = !result.whole;
            break;
        }
        case AtomicFile::ReadStatus::missing:
            break;
        case AtomicFile::ReadStatus::notRegular:
            state_->memoryOnly = true;
            break;
        case AtomicFile::ReadStatus::tooLarge:
        case AtomicFile::ReadStatus::unreadable:
            state_->keepOriginal = true;
            break;
    }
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
    state_->set(key, value);
}

void UserDefaults::setInteger(std::string_view key, std::int64_t value) {
    state_->set(key, value);
}

void UserDefaults::setDouble(std::string_view key, double value) {
    state_->set(key, std::isfinite(value) ? json(value) : json(nullptr));
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    state_->set(key, std::string(value));
}

void UserDefaults::setData(std::string_view key, const Data& value) {
    state_->set(key, base64::encode(value));
}

void UserDefaults::remove(std::string_view key) {
    state_->update([&](json& all) {
        auto it = all.find(key);
        if (it == all.end()) return false;
        all.erase(it);
        return true;
    });
}

bool UserDefaults::contains(std::string_view key) const {
    return state_->find(key).has_value();
}

}  // namespace foundation
