/*
 * Packs a disc by random sequential placement. For each of sizeSteps radii, which shrink
 * geometrically, it tries attemptsPerStep random centres and keeps each dot that clears every
 * placed dot by gap. A failed try is dropped, not retried, so the dot count depends on the draws.
 * The Grid holds the index of each kept dot in the cell of its centre, and its cells are wide
 * enough that only the 3×3 block around a new centre needs checking.
 */
#include "assetgen/DotPacker.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

class Grid {
public:
    // One cell is added beyond ceil(diameter / cell). Example: a radius of 465.6 with a cell of
    // about 37.11 gives ceil(25.09) + 1 = 27 cells a side.
    Grid(const Circle& disc, double cell)
        : cell_(cell),
          originX_(disc.x - disc.radius),
          originY_(disc.y - disc.radius),
          side_(static_cast<int>(std::ceil(2 * disc.radius / cell)) + 1),
          cells_(static_cast<std::size_t>(side_ * side_)) {}

    // The comparison is strict, so dots exactly at the reach distance are accepted. Neighbour
    // cells outside the grid are skipped.
    bool fits(const Circle& c, const std::vector<Circle>& dots, double gap) const {
        const int cx = column(c.x), cy = row(c.y);
        for (int y = cy - 1; y <= cy + 1; ++y) {
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x < 0 || y < 0 || x >= side_ || y >= side_) continue;
                for (const int i : cells_[static_cast<std::size_t>(y * side_ + x)]) {
                    const Circle& d = dots[static_cast<std::size_t>(i)];
                    const double reach = c.radius + d.radius + gap;
                    const double dx = c.x - d.x, dy = c.y - d.y;
                    if (dx * dx + dy * dy < reach * reach) return false;
                }
            }
        }
        return true;
    }

    // The index is the dot's position in the dots vector, so fits can look it up.
    void add(const Circle& c, int index) {
        cells_[static_cast<std::size_t>(row(c.y) * side_ + column(c.x))].push_back(index);
    }

private:
    // Centres lie inside the disc and never left of or above the origin, so truncating toward zero
    // equals flooring here.
    int column(double x) const { return static_cast<int>((x - originX_) / cell_); }
    int row(double y) const { return static_cast<int>((y - originY_) / cell_); }

    double cell_;
    double originX_;
    double originY_;
    int side_;
    std::vector<std::vector<int>> cells_;
};

}  // namespace

std::vector<Circle> DotPacker::pack(Random& random) const {
    const Options& o = options_;
    // This is the largest radius jitter can produce, and it sets the cell size.
    const double largest = o.largestRadius * (1 + o.radiusJitter);
    // Two dots that could touch are never more than one cell apart.
    Grid grid(disc_, 2 * largest + o.gap);
    std::vector<Circle> dots;
    // Example: 20 down to 5 in 7 steps gives a ratio of 0.25^(1/6) ≈ 0.794, so radii of 20, 15.9,
    // 12.6, 10, 7.9, 6.3 and 5. A single step gives a ratio of 1.
    const double ratio =
        o.sizeSteps > 1 ? std::pow(o.smallestRadius / o.largestRadius, 1.0 / (o.sizeSteps - 1)) : 1;
    double nominal = o.largestRadius;
    for (int step = 0; step < o.sizeSteps; ++step, nominal *= ratio) {
        for (int attempt = 0; attempt < o.attemptsPerStep; ++attempt) {
            const double radius = nominal * random.uniform(1 - o.radiusJitter, 1 + o.radiusJitter);
            // A uniform point in the disc that leaves room for the whole dot.
            const double room = disc_.radius - radius;
            // The square root spreads centres evenly over the area; without it they would crowd
            // toward the middle.
            const double r = room * std::sqrt(random.uniform());
            const double angle = random.uniform(0, 2 * std::numbers::pi);
            const Circle c{disc_.x + r * std::cos(angle), disc_.y + r * std::sin(angle), radius};
            if (!grid.fits(c, dots, o.gap)) continue;
            // The index is taken before push_back, so it equals the new dot's position.
            grid.add(c, static_cast<int>(dots.size()));
            dots.push_back(c);
        }
    }
    return dots;
}

}  // namespace assetgen
