#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One list of calls that every recorder of a test writes to, in the order they were made across all
// of them, so a test checks both what was called and in which order. Each call is one line,
// "Service.operation(arguments)". Safe to write from any thread.
class CallLog {
public:
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // The calls so far; the log starts empty again.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

}  // namespace testsupport
