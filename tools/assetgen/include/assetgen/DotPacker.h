#pragma once

#include <vector>

#include "assetgen/Circle.h"
#include "assetgen/Random.h"

namespace assetgen {

// Fills a disc with non-overlapping dots by random sequential placement: large dots first, then
// ever smaller ones into the gaps, the way the dots of a colour plate look. A spatial grid keeps
// each overlap check local.
class DotPacker {
public:
    struct Options {
        double largestRadius = 20;
        double smallestRadius = 5;
        int sizeSteps = 7;
        double gap = 1.5;            // clear space between two dots
        int attemptsPerStep = 6000;  // random tries per size step
        double radiusJitter = 0.12;  // each dot's radius varies by up to this fraction
    };

    DotPacker(Circle disc, Options options) : disc_(disc), options_(options) {}

    std::vector<Circle> pack(Random& random) const;

private:
    Circle disc_;
    Options options_;
};

}  // namespace assetgen
