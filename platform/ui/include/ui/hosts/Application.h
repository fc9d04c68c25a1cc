#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Replaceable.h"
#include "ui/hosts/ApplicationDelegate.h"
#include "ui/hosts/URLOpener.h"

namespace ui {

class Window;

enum class ApplicationState { active, inactive, background };

// The running application: its delegate, state, windows, icon badge and the opener of outside
// URLs. One per process; hosts drive its events. Main thread only.
class Application {
public:
    static Application& shared();

    const std::shared_ptr<ApplicationDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    ApplicationState state() const { return state_; }

    // Events from the host.
    bool finishLaunching(const LaunchOptions& options = {});
    // Makes the application active: the delegate hears it first, then the became-active
    // notification is posted on the default notification centre. Repeats while already active
    // are ignored.
    void becomeActive();
    void resignActive();
    void enterBackground();
    // A URL sent to the application from outside.
    bool handleOpenURL(const std::string& url, const OpenURLOptions& options = {});

    int applicationIconBadgeNumber() const { return badge_; }
    void setApplicationIconBadgeNumber(int number) { badge_ = number; }

    // Whether the URL can be handed outside: a web link the opener takes, or a URL of a scheme that
    // the application declares it queries (queriedURLSchemes) and that an application on this
    // desktop handles (URLSchemeHandlers). An undeclared scheme is answered no, with a warning.
    bool canOpenURL(const std::string& url) const;
    // Hands the URL to the opener; `completion` learns whether it was opened, possibly later (on the main
    // queue).
    void open(const std::string& url, std::function<void(bool)> completion = nullptr);
    // The opener of outside URLs: the desktop's (DesktopURLOpener) from the start and after reset();
    // tests put their own here. With none, nothing opens.
    foundation::Replaceable<std::shared_ptr<URLOpener>>& urlOpenerSlot() { return opener_; }

    // The schemes of other applications this one may ask about, as a phone application lists them
    // in its property list; the launch declares them. Stored in lower case, without ":".
    const std::vector<std::string>& queriedURLSchemes() const { return queriedSchemes_; }
    void setQueriedURLSchemes(std::vector<std::string> schemes);

    // Windows that were made visible or key, oldest first.
    std::vector<std::shared_ptr<Window>> windows() const;
    std::shared_ptr<Window> keyWindow() const;
    void registerWindow(const std::shared_ptr<Window>& window);
    void windowBecameKey(Window& window);

    // Back to the state of a new process (tests).
    void reset();

private:
    Application();

    std::shared_ptr<ApplicationDelegate> delegate_;
    ApplicationState state_ = ApplicationState::inactive;
    int badge_ = 0;
    foundation::Replaceable<std::shared_ptr<URLOpener>> opener_;
    std::vector<std::string> queriedSchemes_;
    std::vector<std::weak_ptr<Window>> windows_;
};

}  // namespace ui
