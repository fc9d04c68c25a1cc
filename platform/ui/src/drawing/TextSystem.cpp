/*
 * Keeps one lazily made Pango cairo font map and one measuring context for the whole process.
 * fontsChanged releases both and increments generation, so the next calls build fresh ones and
 * generation counts these changes.
 */
#include "drawing/TextSystem.h"

#include <cairo.h>

namespace ui {

TextSystem& TextSystem::shared() {
    static TextSystem* system = new TextSystem();  // lives for the process; Pango objects never freed at exit
    return *system;
}

PangoFontMap* TextSystem::fontMap() {
    if (!fontMap_) fontMap_ = pango_cairo_font_map_new();
    return fontMap_;
}

PangoContext* TextSystem::context() {
    if (!context_) {
        context_ = pango_font_map_create_context(fontMap());
        applyOptions(context_);
    }
    return context_;
}

void TextSystem::applyOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // At a resolution of 72, one point equals one Pango device unit, so text sizes stay in points
    // whatever the screen scale.
    pango_cairo_context_set_resolution(context, 72);
}

void TextSystem::fontsChanged() {
    reset();
    ++generation_;
}

void TextSystem::reset() {
    // The context is released before the font map it was made from.
    if (context_) g_object_unref(context_);
    if (fontMap_) g_object_unref(fontMap_);
    context_ = nullptr;
    fontMap_ = nullptr;
}

}  // namespace ui
