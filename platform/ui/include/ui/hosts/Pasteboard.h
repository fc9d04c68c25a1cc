#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/Replaceable.h"

namespace ui {

// The general pasteboard: the desktop's clipboard, holding one text. Headless tests put their own
// in slot() to keep what is copied instead of reaching the desktop. Main thread.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // The text on the pasteboard, if there is one.
    virtual std::optional<std::string> string() const = 0;
    virtual void setString(const std::string& text) = 0;

    // The pasteboard in slot(), else the desktop's (SdlPasteboard), which stays there from then on.
    static std::shared_ptr<Pasteboard> general();
    static foundation::Replaceable<std::shared_ptr<Pasteboard>>& slot();
};

}  // namespace ui
