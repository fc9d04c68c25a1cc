#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/hosts/URLOpener.h"

namespace fuzz {

// Stands in for the desktop's opener, so that no URL a fuzzer makes up ever reaches a browser:
// it answers whether it can open as told, and keeps what it was handed.
class RecordingOpener final : public ui::URLOpener {
public:
    bool answer = true;
    std::vector<std::string> opened;

    bool canOpen(const std::string&) const override { return answer; }
    void open(const std::string& url, std::function<void(bool)> completion) override {
        opened.push_back(url);
        if (completion) completion(answer);
    }
};

}  // namespace fuzz
