#pragma once

#include <array>

#include "assetgen/Color.h"

namespace assetgen {

enum class Dichromacy { protanopia, deuteranopia };

// Viénot, Brettel and Mollon's simulation of a dichromat's view: the colour, in cone space
// (Smith-Pokorny fundamentals), is projected along the missing cone's axis onto the plane through
// black, white and the blue primary, which a dichromat sees as a normal trichromat does. The whole
// projection is one 3x3 matrix in linear RGB.
class CvdSimulation {
public:
    using Matrix = std::array<std::array<double, 3>, 3>;

    explicit CvdSimulation(Dichromacy kind);

    LinearRgb operator()(LinearRgb c) const;
    const Matrix& matrix() const { return matrix_; }

private:
    Matrix matrix_{};
};

}  // namespace assetgen
