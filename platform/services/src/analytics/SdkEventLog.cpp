#include "services/analytics/SdkEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "foundation/SystemClock.h"
#include "foundation/UserDefaults.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

// ISO 8601 in UTC with milliseconds, independent of the process locale and time zone.
std::string isoTime(double seconds) {
    double whole = std::floor(seconds);
    auto millis = static_cast<int>(std::lround((seconds - whole) * 1000.0));
    auto time = static_cast<std::time_t>(whole);
    if (millis == 1000) {
        millis = 0;
        ++time;
    }
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

Json toJson(const SdkValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, std::map<std::string, std::string>>) {
                Json object = Json::object();
                for (const auto& [key, text] : v) object[key] = text;
                return object;
            } else if constexpr (std::is_same_v<V, double>) {
                // JSON has no NaN or infinity; keep the value readable instead of a silent null.
                if (!std::isfinite(v)) return std::to_string(v);
                return v;
            } else {
                return v;
            }
        },
        value);
}

bool writeAll(int fd, const std::string& line) {
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

SdkEventLog::SdkEventLog(std::filesystem::path file, std::shared_ptr<foundation::Clock> clock)
    : file_(std::move(file)),
      clock_(clock ? std::move(clock) : std::make_shared<foundation::SystemClock>()) {}

SdkEventLog::~SdkEventLog() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path SdkEventLog::standardLocation() {
    // Beside the user defaults, in the one data folder of the app.
    return foundation::UserDefaults::standardLocation().parent_path() / "sdk-events.jsonl";
}

std::shared_ptr<SdkEventLog> SdkEventLog::standard() {
    static const auto log = std::make_shared<SdkEventLog>(standardLocation());
    return log;
}

bool SdkEventLog::openLocked() {
    if (fd_ >= 0) return true;
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // The log records what the user did: it is the user's alone, whatever mode an earlier file had,
    // and a symbolic link in its place is refused rather than followed to another file. Opened
    // without blocking, so a FIFO in its place cannot stall the caller; only a regular file is kept.
    int fd = ::open(file_.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void SdkEventLog::append(std::string_view service, std::string_view operation,
                         const std::vector<SdkArgument>& arguments) {
    Json line = Json::object();
    line["service"] = service;
    line["operation"] = operation;
    Json args = Json::object();
    for (const auto& argument : arguments) args[argument.name] = toJson(argument.value);
    line["arguments"] = std::move(args);
    line["time"] = isoTime(clock_->now());
    // Text that is not UTF-8 is written with replacement characters rather than failing the call.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    text.push_back('\n');

    std::lock_guard lock(mutex_);
    if (!openLocked()) return;
    if (!writeAll(fd_, text)) {
        // Try a fresh descriptor next time (the file may have been removed or the disk filled).
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace services
