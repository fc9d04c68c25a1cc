#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/hosts/Pasteboard.h"

namespace testsupport {

// Keeps every text copied instead of reaching the desktop's clipboard; holds the last one.
class RecordingPasteboard final : public ui::Pasteboard {
public:
    std::optional<std::string> string() const override {
        if (copied.empty()) return std::nullopt;
        return copied.back();
    }
    void setString(const std::string& text) override { copied.push_back(text); }

    std::vector<std::string> copied;
};

}  // namespace testsupport
