#pragma once

#include <functional>
#include <string>

namespace ui {

// Hands URLs to whatever opens them outside the application.
class URLOpener {
public:
    virtual ~URLOpener() = default;
    virtual bool canOpen(const std::string& url) const = 0;
    // Calls `completion` with whether the URL was handed over: at once, or later on the main queue when
    // that takes waiting.
    virtual void open(const std::string& url, std::function<void(bool)> completion) = 0;
};

}  // namespace ui
