#pragma once

namespace ui {

// Constraint priorities run from 1 to 1000; 1000 is required, anything less may give way to a
// stronger constraint.
struct LayoutPriority {
    static constexpr float required = 1000;
    static constexpr float defaultHigh = 750;  // default compression resistance
    static constexpr float defaultLow = 250;   // default content hugging
    static constexpr float fittingSizeLevel = 50;
};

}  // namespace ui
