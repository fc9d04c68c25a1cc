#pragma once

namespace ui::layout {

// How the two sides of a constraint compare.
enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };

}  // namespace ui::layout
