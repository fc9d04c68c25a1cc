#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/geometry/Path.h"
#include "ui/views/Layer.h"

namespace ui {

// What the renderer keeps with a layer between frames: the blurred shadow mask, valid while the
// shadow's shape (or, for a shadow cast by what the layer draws, everything drawn in its subtree),
// blur radius and scale stay the same.
struct Layer::RenderCache {
    struct Shadow {
        Path shape;
        std::uint64_t content = 0;  // the subtree's signature for a shadow of the content; 0 otherwise
        double radius = 0;
        double scale = 0;
        std::shared_ptr<cairo_surface_t> mask;  // A8, device pixels
        double originX = 0;                     // where the mask's top-left lies, in points
        double originY = 0;
    };
    std::optional<Shadow> shadow;
};

}  // namespace ui
