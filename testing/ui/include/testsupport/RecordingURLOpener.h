#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/hosts/URLOpener.h"

namespace testsupport {

// Keeps the URLs it is asked to open instead of starting a browser or another application. It
// takes the URLs `accepts` answers yes for, every URL while `accepts` is empty; the completion
// learns the same answer.
class RecordingURLOpener final : public ui::URLOpener {
public:
    using Accepts = std::function<bool(const std::string& url)>;

    explicit RecordingURLOpener(Accepts accepts = nullptr) : accepts(std::move(accepts)) {}

    bool canOpen(const std::string& url) const override { return !accepts || accepts(url); }
    void open(const std::string& url, std::function<void(bool)> completion) override {
        opened.push_back(url);
        if (completion) completion(canOpen(url));
    }

    Accepts accepts;
    std::vector<std::string> opened;
};

}  // namespace testsupport
