#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/drawing/Color.h"
#include "ui/drawing/Path.h"
#include "ui/views/Layer.h"

namespace ui {

// What the renderer keeps with a layer between frames: the blurred shadow mask, valid while the
// shadow's shape, blur radius and scale stay the same; and a blur view's last backdrop painting.
struct Layer::RenderCache {
    struct Shadow {
        Path shape;
        double radius = 0;
        double scale = 0;
        std::shared_ptr<cairo_surface_t> mask;  // A8, device pixels
        double originX = 0;                     // where the mask's top-left lies, in points
        double originY = 0;
    };
    std::optional<Shadow> shadow;

    // An animated blur redraws on every frame, mostly over a backdrop that has not changed (a popup
    // moves over a still screen). The painted pixels depend only on the reduced copy of the
    // backdrop and the numbers below, so an equal copy with equal numbers reuses them.
    struct Backdrop {
        std::vector<std::uint32_t> copy;   // this frame's reduced copy (kept to spare allocations)
        std::vector<std::uint32_t> small;  // the reduced copy the painting was made from
        std::vector<std::uint32_t> frame;  // the painting, in device pixels
        std::array<int, 9> key{};          // the copy's and the painting's boxes, the reduction
        double sigma = 0;
        Color tint;
    };
    Backdrop backdrop;
};

}  // namespace ui
