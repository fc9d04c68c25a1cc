#pragma once

#include "ui/geometry/Color.h"
#include "ui/geometry/Rect.h"

namespace ui {

class GraphicsContext;

// Paints a blur of what lies behind a view: the compositor walking the tree gives one to the
// context while a view draws, since only it knows the backdrop and keeps the blur between frames.
class BackdropPainter {
public:
    virtual ~BackdropPainter() = default;
    // Paints the blur over `rect` (the context's coordinates), tinted, within the context's clip.
    virtual void paintBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint) = 0;
};

}  // namespace ui
