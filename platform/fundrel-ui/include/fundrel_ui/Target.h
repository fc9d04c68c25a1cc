#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Replaceable.h"

namespace fundrel_ui {

// The build target that is running: its display name, its identifier and the URL schemes it
// handles itself. The application puts its description in the slot once at start-up, before
// anything reads it; until then the name is the executable's and there are no schemes.
struct Target {
    std::string name;
    std::string identifier;
    std::vector<std::string> urlSchemes;  // without "://"; read back in lower case

    // The target in slot() (the executable's until one is there), its schemes in lower case.
    static Target current();
    static foundation::Replaceable<std::optional<Target>>& slot();

    friend bool operator==(const Target&, const Target&) = default;
};

}  // namespace fundrel_ui
