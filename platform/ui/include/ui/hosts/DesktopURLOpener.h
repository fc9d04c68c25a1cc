#pragma once

#include "ui/hosts/SdlURLOpener.h"
#include "ui/hosts/URLOpener.h"

namespace ui {

// The application's opener on the desktop. Web links (http, https) go to the default browser
// (SdlURLOpener); a URL of any other scheme goes to the application registered for that scheme
// (URLSchemeHandlers), started by GIO from its desktop entry, never through a shell. URLs with
// spaces or control characters, and malformed web links, are refused.
class DesktopURLOpener final : public URLOpener {
public:
    bool canOpen(const std::string& url) const override;
    void open(const std::string& url, std::function<void(bool)> completion) override;

private:
    SdlURLOpener browser_;
};

}  // namespace ui
