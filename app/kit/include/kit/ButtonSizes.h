#pragma once

#include "ui/geometry/Size.h"

namespace vistrel {

// The start button of a test card.
inline constexpr ui::Size smallButton{80, 30};
// The done button of the result screen and the start button of the description screen.
inline constexpr ui::Size largeButton{250, 60};

}  // namespace vistrel
