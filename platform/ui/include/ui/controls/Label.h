#pragma once

#include <memory>
#include <string>

#include "ui/drawing/Font.h"
#include "ui/drawing/TextAlignment.h"
#include "ui/geometry/Color.h"
#include "ui/views/View.h"

typedef struct _cairo cairo_t;

namespace ui {

// Read-only text: one or more lines, truncated at the tail by default, optionally shrinking its
// font to fit its width. The text block is centred vertically in the bounds.
class Label : public View {
public:
    Label();
    explicit Label(std::string text);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(Font font);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    // 0 for as many lines as the text needs.
    int numberOfLines() const { return lines_; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return lineBreak_; }
    void setLineBreakMode(LineBreakMode mode);
    bool adjustsFontSizeToFitWidth() const { return shrinks_; }
    void setAdjustsFontSizeToFitWidth(bool shrinks);
    // The smallest fraction of the font size shrinking may reach; 0 lets it go to a tenth.
    double minimumScaleFactor() const { return minimumScale_; }
    void setMinimumScaleFactor(double factor);
    BaselineAdjustment baselineAdjustment() const { return baseline_; }
    void setBaselineAdjustment(BaselineAdjustment adjustment);
    // The width a multi-line label wraps at when it measures itself; 0 uses its current width.
    double preferredMaxLayoutWidth() const { return preferredWidth_; }
    void setPreferredMaxLayoutWidth(double width);

    // The size of the text, wrapped at `size.width` for labels of more than one line.
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;

    // The font the text is drawn with at the current width (smaller when it shrinks to fit).
    Font effectiveFont() const;

    bool hasContent() const override { return !text_.empty(); }
    Rect contentExtent() const override;

protected:
    void draw(GraphicsContext& context) const override;
    void layoutSubviews() override;

private:
    struct Cache;
    // Lays the text out in the drawing layout; where its top-left goes.
    double layoutDrawn(const Font& font) const;
    // Matches the drawing layout to the linear part of the transform of `cr`.
    void matchDrawContext(cairo_t* cr) const;
    // Draws the text itself in `font`.
    void drawText(GraphicsContext& context, const Font& font) const;
    void changed(bool affectsSize);
    Cache& cache() const;

    std::string text_;
    Font font_;
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::natural;
    int lines_ = 1;
    LineBreakMode lineBreak_ = LineBreakMode::byTruncatingTail;
    bool shrinks_ = false;
    double minimumScale_ = 0;
    BaselineAdjustment baseline_ = BaselineAdjustment::alignBaselines;
    double preferredWidth_ = 0;
    double measuredWidth_ = -1;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace ui
