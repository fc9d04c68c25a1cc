#pragma once

#include <memory>
#include <string>

#include "ui/hosts/ApplicationDelegate.h"
#include "ui/hosts/ApplicationInfo.h"
#include "ui/views/Window.h"

namespace vistrel {

// The application's answers to its life: the launch (the schemes it queries declared, the live
// services installed, the world's start-up, then the launch window with the root scene), becoming active (the
// icon badge back to 0) and opened URLs (to the outside SDKs). Under unit tests the launch does nothing. Main
// thread.
class AppDelegate : public ui::ApplicationDelegate {
public:
    // What Vistrel declares to the platform: its name, its URL scheme "vistrel" and the schemes of
    // the applications it may open (the promoted application's).
    static ui::ApplicationInfo info();

    // The launch window, kept for the life of the process.
    const std::shared_ptr<ui::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<ui::Window> window) { window_ = std::move(window); }

    // Always true.
    bool didFinishLaunching(ui::Application& application, const ui::LaunchOptions& options) override;
    void didBecomeActive(ui::Application& application) override;
    // Whatever the outside SDKs answer: false for a URL none of them takes.
    bool openURL(ui::Application& application, const std::string& url,
                 const ui::OpenURLOptions& options) override;

private:
    std::shared_ptr<ui::Window> window_;
};

}  // namespace vistrel
