#pragma once

#include <pango/pangocairo.h>

#include <string>

#include "ui/drawing/Font.h"
#include "ui/drawing/TextAlignment.h"
#include "ui/geometry/Size.h"

namespace ui {

// What a block of text is laid out from.
struct TextStyle {
    Font font = Font::system(17);
    TextAlignment alignment = TextAlignment::natural;
    int lines = 1;  // 0: unlimited
    LineBreakMode lineBreak = LineBreakMode::byTruncatingTail;
};

// One PangoLayout kept for a text and style; rebuilt only when they change.
class TextLayout {
public:
    explicit TextLayout(PangoContext* context);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Sets up the layout; `width` < 0 means no width limit.
    void configure(const std::string& text, const TextStyle& style, double width);
    PangoLayout* layout() const { return layout_; }
    // The logical size of the laid-out text, in points.
    Size size() const;
    // Whether lines were cut (ellipsized) to keep within the limits.
    bool isTruncated() const;
    // Distance from the top of the text block to the first baseline.
    double firstBaseline() const;

private:
    PangoLayout* layout_;
    std::string text_;
    TextStyle style_;
    double width_ = -2;
};

}  // namespace ui
