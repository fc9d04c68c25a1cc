/*
 * Plain position and radius, shared by the packer, mask and plate.
 */
#pragma once

namespace assetgen {

struct Circle {
    double x = 0;
    double y = 0;
    double radius = 0;
};

}  // namespace assetgen
