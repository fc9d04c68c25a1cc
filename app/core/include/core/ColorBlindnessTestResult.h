#pragma once

#include <string>
#include <string_view>

#include "core/VisionLoss.h"

namespace vistrel {

// The grade of the colour test, one for both eyes.
struct ColorBlindnessTestResult {
    int total = 0;    // plates of the run, the blank one included
    int correct = 0;  // right answers so far

    // A run without plates grades 0 %, `severe`.
    VisionLoss loss() const;
    std::string valueText() const;

    // A keyed record {"total": ..., "correct": ...}. Decoding throws DecodingError.
    std::string encode() const;
    static ColorBlindnessTestResult decode(std::string_view json);

    friend bool operator==(const ColorBlindnessTestResult&, const ColorBlindnessTestResult&) = default;

private:
    double fraction() const;
};

}  // namespace vistrel
