#pragma once

#include <string>
#include <vector>

namespace ui {

// What the application declares about itself to the platform (its property list on the phone).
struct ApplicationInfo {
    // The name the system shows: the window's title.
    std::string name;
    // The schemes of the URLs it opens ("vistrel" for vistrel://...), in lower case.
    std::vector<std::string> urlSchemes;
    // The schemes of other applications it may ask about (Application::canOpenURL), in lower case.
    std::vector<std::string> queriedURLSchemes;
    // Its identifier in reverse-DNS form ("io.vistrel.Vistrel"): its name on the session bus, where a
    // later start finds the running program.
    std::string identifier;
};

}  // namespace ui
