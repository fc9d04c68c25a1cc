/*
 * Wraps one Pango layout and reapplies text, style and a width limit only when one of them differs
 * from what was last applied. configure maps alignment, line count and line-break mode onto
 * Pango's alignment, wrap, ellipsize, width and height settings. size, isTruncated and
 * firstBaseline then read back the laid-out result, converting Pango units to points.
 */
#include "drawing/TextLayout.h"

namespace ui {

TextLayout::TextLayout(PangoContext* context) : layout_(pango_layout_new(context)) {}

TextLayout::~TextLayout() {
    g_object_unref(layout_);
}

void TextLayout::configure(const std::string& text, const TextStyle& style, double width) {
    bool textChanged = text != text_;
    bool styleChanged = !(style.font == style_.font) || style.alignment != style_.alignment ||
                        style.lines != style_.lines || style.lineBreak != style_.lineBreak;
    // width_ starts at -2, so a first call with empty text and the default style still applies its
    // settings unless it also passes -2.
    if (!textChanged && !styleChanged && width == width_) return;
    if (textChanged) {
        pango_layout_set_text(layout_, text.c_str(), int(text.size()));
        text_ = text;
    }
    pango_layout_set_font_description(layout_, style.font.pangoDescription());
    PangoAlignment align = PANGO_ALIGN_LEFT;
    if (style.alignment == TextAlignment::center) align = PANGO_ALIGN_CENTER;
    if (style.alignment == TextAlignment::right) align = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout_, align);
    pango_layout_set_justify(layout_, style.alignment == TextAlignment::justified);
    // Pango widths are in Pango units, and -1 removes the limit.
    pango_layout_set_width(layout_, width < 0 ? -1 : int(width * PANGO_SCALE));

    // Word wrapping falls back to breaking inside a word that is wider than the line; character
    // wrapping applies only when asked for.
    pango_layout_set_wrap(
        layout_, style.lineBreak == LineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    PangoEllipsizeMode ellipsize = PANGO_ELLIPSIZE_NONE;
    switch (style.lineBreak) {
        case LineBreakMode::byTruncatingHead:
            ellipsize = PANGO_ELLIPSIZE_START;
            break;
        case LineBreakMode::byTruncatingMiddle:
            ellipsize = PANGO_ELLIPSIZE_MIDDLE;
            break;
        case LineBreakMode::byTruncatingTail:
            ellipsize = PANGO_ELLIPSIZE_END;
            break;
        default:
            break;
    }
    if (style.lines == 1) {
        // One line: no wrapping; truncate (or clip) what does not fit the width.
        pango_layout_set_ellipsize(
            layout_, width < 0 || ellipsize == PANGO_ELLIPSIZE_NONE ? PANGO_ELLIPSIZE_NONE : ellipsize);
        pango_layout_set_height(layout_, -1);
        // With one line and no ellipsis, the width limit is removed so that Pango does not wrap,
        // and the text stays on one line past the width.
        if (ellipsize == PANGO_ELLIPSIZE_NONE && width >= 0) pango_layout_set_width(layout_, -1);
    } else if (style.lines > 1 && width >= 0) {
        // Up to N lines; the last one is cut at the tail.
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
        // A negative height tells Pango the maximum number of lines, so 3 lines gives -3 and the
        // third line ends in an ellipsis.
        pango_layout_set_height(layout_, -style.lines);
    } else {
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_NONE);
        // With unlimited lines, or with no width to wrap against, every line is laid out in full.
        pango_layout_set_height(layout_, -1);
    }
    // The values are stored only after Pango is updated, so the next call compares against what is
    // actually applied.
    style_ = style;
    width_ = width;
}

Size TextLayout::size() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return {logical.width / double(PANGO_SCALE), logical.height / double(PANGO_SCALE)};
}

bool TextLayout::isTruncated() const {
    return pango_layout_is_ellipsized(layout_);
}

double TextLayout::firstBaseline() const {
    return pango_layout_get_baseline(layout_) / double(PANGO_SCALE);
}

}  // namespace ui
