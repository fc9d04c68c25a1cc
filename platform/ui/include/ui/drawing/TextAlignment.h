#pragma once

namespace ui {

enum class TextAlignment { left, center, right, justified, natural };

// How text that does not fit is broken or cut.
enum class LineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle,
};

// Where a single line of shrunk text sits: on the baseline the full-size text would have, or
// centred where the full-size text would be. Values as the toolkit's.
enum class BaselineAdjustment { alignBaselines = 0, alignCenters = 1, none = 2 };

}  // namespace ui
