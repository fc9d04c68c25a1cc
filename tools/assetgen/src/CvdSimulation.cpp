/*
 * Builds a dichromat's view as one 3×3 matrix in the constructor: linear RGB goes to cone space,
 * the lost cone's row is replaced by a blend of the kept L or M cone and the S cone, and the
 * inverse brings the result back to RGB. operator() is then a single matrix-vector product. The
 * helpers are plain 3×3 arithmetic.
 */
#include "assetgen/CvdSimulation.h"

namespace assetgen {

namespace {

using Matrix = CvdSimulation::Matrix;

// The result is x·y, so applying it to v equals applying y first and then x.
Matrix multiply(const Matrix& x, const Matrix& y) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += x[i][k] * y[k][j];
    return r;
}

// The inverse is the adjugate over the determinant. Taking indices cyclically gives each cofactor
// its sign, and r[i][j] reads the minor of m[j][i], which transposes it.
Matrix inverse(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    }
    return r;
}

std::array<double, 3> apply(const Matrix& m, std::array<double, 3> v) {
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// Linear sRGB to cone excitations: sRGB's XYZ matrix, then Smith and Pokorny's fundamentals.
Matrix rgbToLms() {
    const Matrix rgbToXyz{{{0.4124564, 0.3575761, 0.1804375},
                           {0.2126729, 0.7151522, 0.0721750},
                           {0.0193339, 0.1191920, 0.9503041}}};
    // The third row draws the S cone from Z alone.
    const Matrix xyzToLms{{{0.15514, 0.54312, -0.03286}, {-0.15514, 0.45684, 0.03286}, {0, 0, 0.00801}}};
    return multiply(xyzToLms, rgbToXyz);
}

}  // namespace

CvdSimulation::CvdSimulation(Dichromacy kind) {
    const Matrix toLms = rgbToLms();
    const auto white = apply(toLms, {1, 1, 1});
    const auto blue = apply(toLms, {0, 0, 1});
    // The lost cone's response is rebuilt from the other two so that white and blue stay fixed:
    // lost = p * first + q * S, solved from the two anchors.
    const int lost = kind == Dichromacy::protanopia ? 0 : 1;
    const int kept = 1 - lost;
    const double det = white[kept] * blue[2] - white[2] * blue[kept];
    const double p = (white[lost] * blue[2] - white[2] * blue[lost]) / det;
    const double q = (white[kept] * blue[lost] - white[lost] * blue[kept]) / det;
    // The identity keeps the kept cone and the S cone unchanged, and only the lost row is rebuilt.
    Matrix projection{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    projection[lost] = {0, 0, 0};
    projection[lost][kept] = p;
    // p and q come from Cramer's rule on p·kept + q·S = lost, written for both white and blue.
    projection[lost][2] = q;
    // The product runs right to left: into cone space, the projection, then back out. Any mix of
    // white and blue comes out unchanged, so (1, 1, 1) maps to itself up to rounding.
    matrix_ = multiply(inverse(toLms), multiply(projection, toLms));
}

LinearRgb CvdSimulation::operator()(LinearRgb c) const {
    const auto v = apply(matrix_, {c.r, c.g, c.b});
    return {v[0], v[1], v[2]};
}

}  // namespace assetgen
