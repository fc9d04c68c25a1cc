#pragma once

#include "ui/hosts/Pasteboard.h"

namespace ui {

// The desktop's clipboard through SDL, which needs the video subsystem (the SDL host starts it).
// Without it nothing is copied and a warning is logged.
class SdlPasteboard final : public Pasteboard {
public:
    std::optional<std::string> string() const override;
    void setString(const std::string& text) override;
};

}  // namespace ui
