#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Measurement.h"
#include "foundation/UnitLength.h"

namespace vistrel {

using Length = foundation::Measurement<foundation::UnitLength>;

// One letter of the acuity test, drawn for one acuity level.
struct VisualAcuityTestQuestion {
    std::string letter;                // one of `options`
    double acuity = 0;                 // the level the letter is sized for
    std::vector<std::string> options;  // distinct letters in random order

    // 0.1 to 1.0 in steps of 0.1, then 1.5.
    static const std::array<double, 11>& acuityLevels();
    // The standard chart: letters of 8.73 mm read at 20 feet for acuity 1.0.
    static const Length& standardDistance();
    static const Length& standardLetterSize();

    // `wrongOptions` + 1 distinct optotype letters, one of them the letter to read.
    static VisualAcuityTestQuestion random(int wrongOptions, double acuity);

    // The letter height in millimetres that gives `acuity` at the reading distance. A
    // non-positive acuity or distance is a programmer error; it gives the standard size.
    static Length opticalSize(double acuity, Length distance);
    // The same height in points of the current screen.
    static double pointSize(double acuity, Length distance);

    friend bool operator==(const VisualAcuityTestQuestion&, const VisualAcuityTestQuestion&) = default;
};

}  // namespace vistrel
