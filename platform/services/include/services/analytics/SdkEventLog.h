#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "foundation/Clock.h"
#include "services/analytics/SdkValue.h"

namespace services {

// The desktop's record of what the app reports to outside services: nothing leaves the machine, and
// each SDK call becomes one JSON line {"service", "operation", "arguments", "time"} appended to a
// file the user can read. Lines are written whole under a lock, so calls from several threads never
// interleave. Callers never pass secrets here (keys and receipts are recorded by length only).
// Writing is best effort: an unwritable file costs the record, never the caller.
class SdkEventLog {
public:
    explicit SdkEventLog(std::filesystem::path file, std::shared_ptr<foundation::Clock> clock = nullptr);
    ~SdkEventLog();
    SdkEventLog(const SdkEventLog&) = delete;
    SdkEventLog& operator=(const SdkEventLog&) = delete;

    // The log in the user's data folder ($XDG_DATA_HOME/vistrel, else ~/.local/share/vistrel).
    static std::shared_ptr<SdkEventLog> standard();
    static std::filesystem::path standardLocation();

    void append(std::string_view service, std::string_view operation,
                const std::vector<SdkArgument>& arguments);

    const std::filesystem::path& file() const { return file_; }

private:
    bool openLocked();

    std::filesystem::path file_;
    std::shared_ptr<foundation::Clock> clock_;
    std::mutex mutex_;
    int fd_ = -1;
};

}  // namespace services
