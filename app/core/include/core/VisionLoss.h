#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/RawValue.h"

namespace vistrel {

// The grade of an eye. Declared from the best to the worst, so the built-in order of the
// enumeration is the order of severity.
enum class VisionLoss { none, slight, medium, severe };

template <>
struct RawValueCases<VisionLoss> {
    static constexpr std::array table{
        RawCase<VisionLoss>{VisionLoss::none, "none"},
        RawCase<VisionLoss>{VisionLoss::slight, "slight"},
        RawCase<VisionLoss>{VisionLoss::medium, "medium"},
        RawCase<VisionLoss>{VisionLoss::severe, "severe"},
    };
};

// The overall loss of a test that grades both eyes.
constexpr VisionLoss worse(VisionLoss a, VisionLoss b) {
    return a < b ? b : a;
}

// The most severe loss of the list; an empty list has none.
constexpr std::optional<VisionLoss> maximumLoss(std::span<const VisionLoss> losses) {
    std::optional<VisionLoss> result;
    for (auto loss : losses) result = result ? worse(*result, loss) : loss;
    return result;
}

}  // namespace vistrel
