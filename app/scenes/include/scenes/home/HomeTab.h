#pragma once

#include <array>
#include <string>

#include "core/RawValue.h"

namespace vistrel {

// The tabs of the home screen, in their order. A tab is identified by its raw value, which its
// item in the tab bar carries as identifier and the "Home Tab Selected" event as "Tab".
enum class HomeTab { vision, hearing, profile };

template <>
struct RawValueCases<HomeTab> {
    static constexpr std::array table{RawCase<HomeTab>{HomeTab::vision, "vision"},
                                      RawCase<HomeTab>{HomeTab::hearing, "hearing"},
                                      RawCase<HomeTab>{HomeTab::profile, "profile"}};
};

inline std::string identifier(HomeTab tab) {
    return std::string(rawValue(tab));
}

}  // namespace vistrel
