#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ui {

// The general pasteboard: the desktop's clipboard, holding one text. Replaceable, so headless
// tests keep what is copied instead of reaching the desktop. Main thread.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // The text on the pasteboard, if there is one.
    virtual std::optional<std::string> string() const = 0;
    virtual void setString(const std::string& text) = 0;

    // The installed pasteboard; the desktop's (SdlPasteboard) until something else is installed.
    static std::shared_ptr<Pasteboard> general();
    // Installs `pasteboard` and returns the one it replaces, if one was installed; an empty
    // pointer goes back to the desktop's on the next use.
    static std::shared_ptr<Pasteboard> install(std::shared_ptr<Pasteboard> pasteboard);
};

}  // namespace ui
