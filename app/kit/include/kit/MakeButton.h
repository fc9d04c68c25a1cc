#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/Feedback.h"
#include "kit/PressableButton.h"
#include "ui/drawing/Font.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/EdgeInsets.h"

namespace vistrel {

// A new pressable button with the title in its colour and font (shrinking to fit the width,
// centres aligned), its touch area set by `insets`, and `feedback`'s press on touch-down (a light
// haptic tap and the click sound). Callers add the action for the button's purpose.
std::shared_ptr<PressableButton> makeButton(std::shared_ptr<Feedback> feedback,
                                            std::optional<std::string> title, ui::Color titleColor,
                                            const ui::Font& font, ui::EdgeInsets insets = {});

}  // namespace vistrel
