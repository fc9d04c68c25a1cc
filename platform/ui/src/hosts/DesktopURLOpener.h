#pragma once

#include "ui/hosts/URLOpener.h"

namespace ui {

// The application's opener on the desktop. It takes web links (http, https) and clean URLs of a
// scheme an application here handles (URLSchemeHandlers); URLs with spaces or control characters,
// and malformed web links, are refused.
//
// A URL goes to the desktop's default application for its scheme, started by GIO from its desktop
// entry; when there is none, or it does not start, to the desktop's opener `xdg-open`. Either gets
// the URL as its one argument, never through a shell. xdg-open is waited for on a thread of its
// own (it may run as long as the browser it starts), so the completion may come later, on the main
// queue. A URL that could not be opened is reported once, with the reason, through logWarning().
class DesktopURLOpener final : public URLOpener {
public:
    // The desktop's opener, found on PATH.
    static constexpr const char* desktopOpener = "xdg-open";

    bool canOpen(const std::string& url) const override;
    void open(const std::string& url, std::function<void(bool)> completion) override;
};

}  // namespace ui
