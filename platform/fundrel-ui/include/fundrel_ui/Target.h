#pragma once

#include <string>
#include <vector>

namespace fundrel_ui {

// The build target that is running: its display name, its identifier and the URL schemes it
// handles itself. The application describes itself once at start-up, on the main thread, before
// anything reads it; until then the name is the executable's and there are no schemes.
struct Target {
    std::string name;
    std::string identifier;
    std::vector<std::string> urlSchemes;  // without "://"; stored in lower case

    static const Target& current();
    static void setCurrent(Target target);

    friend bool operator==(const Target&, const Target&) = default;
};

}  // namespace fundrel_ui
