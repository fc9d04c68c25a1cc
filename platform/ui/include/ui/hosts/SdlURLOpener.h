#pragma once

#include "ui/hosts/URLOpener.h"

namespace ui {

// The desktop's opener: http and https URLs go to the default browser through SDL_OpenURL,
// which starts it directly (never through a shell). Every other URL is refused.
class SdlURLOpener final : public URLOpener {
public:
    bool canOpen(const std::string& url) const override;
    void open(const std::string& url, std::function<void(bool)> completion) override;
};

}  // namespace ui
