#pragma once

#include <map>
#include <string>

namespace ui {

class Application;

using LaunchOptions = std::map<std::string, std::string>;
using OpenURLOptions = std::map<std::string, std::string>;

// The application's answers to the events of its life.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual bool didFinishLaunching(Application& application, const LaunchOptions& options) {
        (void)application, (void)options;
        return true;
    }
    virtual void didBecomeActive(Application& application) { (void)application; }
    virtual void willResignActive(Application& application) { (void)application; }
    // A URL handed to the application; true when it was handled.
    virtual bool openURL(Application& application, const std::string& url, const OpenURLOptions& options) {
        (void)application, (void)url, (void)options;
        return false;
    }
};

}  // namespace ui
