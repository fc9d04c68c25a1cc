#pragma once

namespace ui {

// The look of a blur view: how far the backdrop is blurred and the tint laid over it.
struct BlurEffect {
    enum class Style { extraLight = 0, light = 1, dark = 2 };
    Style style = Style::dark;

    friend constexpr bool operator==(const BlurEffect&, const BlurEffect&) = default;
};

}  // namespace ui
