#pragma once

#include <pango/pangocairo.h>

namespace ui {

// The process's Pango font map and a measuring context. Text is laid out in points with hinting
// off, so sizes and line breaks are the same at every screen scale. Main thread only.
class TextSystem {
public:
    static TextSystem& shared();

    PangoFontMap* fontMap();
    // A context for measuring; layouts made from it can be drawn on any Cairo context after
    // pango_cairo_update_layout.
    PangoContext* context();
    // Called after new fonts were registered: later layouts use a fresh font map.
    void fontsChanged();
    unsigned generation() const { return generation_; }

    static void applyOptions(PangoContext* context);

private:
    TextSystem() = default;
    void reset();

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    unsigned generation_ = 0;
};

}  // namespace ui
