/*
 * Keeps one application object per process, which holds the delegate, the active state, the URL
 * opener, the declared queried schemes and weak references to windows. Lifecycle calls change the
 * state and forward each real change to the delegate. URL checks pass through the scheme list and
 * then the opener. reset() puts everything back to the constructor's opener with no delegate,
 * windows or schemes.
 */
#include "ui/hosts/Application.h"

#include <algorithm>

#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "hosts/DesktopURLOpener.h"
#include "ui/Log.h"
#include "ui/hosts/URLScheme.h"
#include "ui/hosts/URLSchemeHandlers.h"
#include "ui/views/Window.h"

namespace ui {

Application::Application() {
    opener_.replace(std::make_shared<DesktopURLOpener>());
}

Application& Application::shared() {
    // The object is allocated and never deleted, so no destructor runs for it at process exit.
    static Application* application = new Application();  // lives for the process
    return *application;
}

bool Application::finishLaunching(const LaunchOptions& options) {
    // With no delegate, launching counts as having succeeded.
    if (!delegate_) return true;
    return delegate_->didFinishLaunching(*this, options);
}

void Application::becomeActive() {
    // A repeated activation does nothing: the delegate and the notification fire only on a change
    // into active.
    if (state_ == ApplicationState::active) return;
    state_ = ApplicationState::active;
    if (delegate_) delegate_->didBecomeActive(*this);
    foundation::NotificationCenter::defaultCenter().post(foundation::applicationDidBecomeActiveNotification);
}

void Application::resignActive() {
    if (state_ != ApplicationState::active) return;
    // The delegate hears this while the state is still active; resigning from inactive or
    // background notifies no one.
    if (delegate_) delegate_->willResignActive(*this);
    state_ = ApplicationState::inactive;
}

void Application::enterBackground() {
    // From active this first tells the delegate it resigns; from inactive it moves to background
    // without any call.
    resignActive();
    state_ = ApplicationState::background;
}

bool Application::handleOpenURL(const std::string& url, const OpenURLOptions& options) {
    return delegate_ ? delegate_->openURL(*this, url, options) : false;
}

bool Application::canOpenURL(const std::string& url) const {
    auto scheme = urlScheme(url);
    if (!scheme) return false;
    // Web schemes skip both checks; any other scheme must be in the lowercased declared list and
    // have a handler.
    if (*scheme != "http" && *scheme != "https") {
        if (std::find(queriedSchemes_.begin(), queriedSchemes_.end(), *scheme) == queriedSchemes_.end()) {
            logWarning("canOpenURL: the application does not declare that it queries the scheme \"" +
                       *scheme + "\"");
            return false;
        }
        if (!URLSchemeHandlers::hasHandler(*scheme)) return false;
    }
    auto opener = opener_.current();
    return opener && opener->canOpen(url);
}

void Application::open(const std::string& url, std::function<void(bool)> completion) {
    auto opener = opener_.current();
    // Without an opener the completion runs at once, with false.
    if (!opener) {
        if (completion) completion(false);
        return;
    }
    opener->open(url, std::move(completion));
}

void Application::setQueriedURLSchemes(std::vector<std::string> schemes) {
    // Only ASCII letters are lowercased, so "MyApp" is stored as "myapp" and other bytes are kept.
    for (auto& scheme : schemes)
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    queriedSchemes_ = std::move(schemes);
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    std::vector<std::shared_ptr<Window>> result;
    // Windows that are gone are skipped here but stay in windows_ until the next registerWindow().
    for (auto& weak : windows_)
        if (auto window = weak.lock()) result.push_back(std::move(window));
    return result;
}

std::shared_ptr<Window> Application::keyWindow() const {
    for (auto& window : windows())
        if (window->isKeyWindow()) return window;
    return nullptr;
}

void Application::registerWindow(const std::shared_ptr<Window>& window) {
    // Expired entries are pruned first, and a window registered twice is kept once.
    std::erase_if(windows_, [](const auto& w) { return w.expired(); });
    for (auto& weak : windows_)
        if (weak.lock() == window) return;
    windows_.push_back(window);
}

void Application::windowBecameKey(Window& window) {
    for (auto& other : windows())
        if (other.get() != &window) other->key_ = false;
}

void Application::reset() {
    delegate_.reset();
    state_ = ApplicationState::inactive;
    badge_ = 0;
    opener_.replace(std::make_shared<DesktopURLOpener>());
    queriedSchemes_.clear();
    windows_.clear();
}

}  // namespace ui
