#include "ui/controls/Label.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "drawing/TextLayout.h"
#include "drawing/TextSystem.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/views/Window.h"

namespace ui {

struct Label::Cache {
    unsigned generation = 0;
    PangoContext* drawContext = nullptr;
    std::unique_ptr<TextLayout> measure;
    std::unique_ptr<TextLayout> draw;
    double fittedWidth = -1;
    double fittedHeight = -1;
    std::optional<Font> fitted;
    // The linear part of the drawing transform the draw context was last matched to. Matching it
    // again, even to the same transform, tells Pango the context changed, which throws away the
    // shaped text of the layout: a label drawn every frame would be shaped every frame.
    std::optional<std::array<double, 4>> drawnUnder;
    // The text as drawn at the screen's scale, for a label drawn under a transform that scales or
    // turns it (a card springing in, a button pressed). Pango and Cairo keep a font for every size
    // and transform text was ever set at, for as long as the font map lives, and an animation asks
    // for a new one each frame; so text is set at the screen's scale only, and a label in flight
    // shows this picture of itself instead, as a layer shows its contents. Let go once the label is
    // drawn at rest again.
    struct Raster {
        std::shared_ptr<cairo_surface_t> surface;
        int left = 0;  // its top-left device pixel, in the label's own coordinates times the scale
        int top = 0;
        double scale = 0;
        Rect bounds;
        std::optional<Font> font;
    };
    std::optional<Raster> raster;

    ~Cache() {
        measure.reset();
        draw.reset();
        if (drawContext) g_object_unref(drawContext);
    }
};

namespace {
constexpr double kSmallestShrink = 0.1;
}

Label::Label() : font_(Font::system(17)) {
    setUserInteractionEnabled(false);
    setNeedsDisplay();
}

Label::Label(std::string text) : Label() {
    text_ = std::move(text);
}

Label::~Label() = default;

Label::Cache& Label::cache() const {
    unsigned generation = Font::generation();
    if (!cache_ || cache_->generation != generation) {
        cache_ = std::make_unique<Cache>();
        cache_->generation = generation;
        auto& text = TextSystem::shared();
        cache_->measure = std::make_unique<TextLayout>(text.context());
        cache_->drawContext = pango_font_map_create_context(text.fontMap());
        TextSystem::applyOptions(cache_->drawContext);
        cache_->draw = std::make_unique<TextLayout>(cache_->drawContext);
    }
    return *cache_;
}

void Label::changed(bool affectsSize) {
    if (cache_) {
        cache_->fitted.reset();
        cache_->raster.reset();
    }
    if (affectsSize) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Label::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed(true);
}

void Label::setFont(Font font) {
    if (font_ == font) return;
    font_ = std::move(font);
    changed(true);
}

void Label::setTextColor(Color color) {
    if (textColor_ == color) return;
    textColor_ = color;
    if (cache_) cache_->raster.reset();
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    changed(false);
}

void Label::setNumberOfLines(int lines) {
    lines = std::max(0, lines);
    if (lines_ == lines) return;
    lines_ = lines;
    changed(true);
}

void Label::setLineBreakMode(LineBreakMode mode) {
    if (lineBreak_ == mode) return;
    lineBreak_ = mode;
    changed(true);
}

void Label::setAdjustsFontSizeToFitWidth(bool shrinks) {
    if (shrinks_ == shrinks) return;
    shrinks_ = shrinks;
    changed(false);
}

void Label::setMinimumScaleFactor(double factor) {
    if (minimumScale_ == factor) return;
    minimumScale_ = factor;
    changed(false);
}

void Label::setBaselineAdjustment(BaselineAdjustment adjustment) {
    baseline_ = adjustment;
    if (cache_) cache_->raster.reset();
    setNeedsDisplay();
}

void Label::setPreferredMaxLayoutWidth(double width) {
    if (preferredWidth_ == width) return;
    preferredWidth_ = width;
    changed(true);
}

namespace {
double pixelCeil(double value, double scale) {
    return std::ceil(value * scale - 1e-6) / scale;
}
}  // namespace

Size Label::sizeThatFits(Size size) const {
    if (text_.empty()) return {0, 0};
    auto& c = cache();
    TextStyle style{font_, alignment_, lines_, lineBreak_};
    double width = lines_ == 1 || size.width <= 0 ? -1 : size.width;
    c.measure->configure(text_, style, width);
    Size s = c.measure->size();
    double scale = window() ? window()->scale() : Window::defaultScale();
    return {pixelCeil(s.width, scale), pixelCeil(s.height, scale)};
}

Size Label::intrinsicContentSize() const {
    if (text_.empty()) return {0, 0};
    double wrap = -1;
    if (lines_ != 1) wrap = preferredWidth_ > 0 ? preferredWidth_ : bounds().width();
    return sizeThatFits({wrap, 0});
}

void Label::layoutSubviews() {
    View::layoutSubviews();
    // A wrapping label's height depends on its width: measure again at a new width.
    if (lines_ != 1 && preferredWidth_ <= 0 && bounds().width() != measuredWidth_) {
        measuredWidth_ = bounds().width();
        invalidateIntrinsicContentSize();
    }
}

Font Label::effectiveFont() const {
    Rect b = bounds();
    if (!shrinks_ || text_.empty() || b.width() <= 0) return font_;
    auto& c = cache();
    if (c.fitted && c.fittedWidth == b.width() && c.fittedHeight == b.height()) return *c.fitted;

    double minimum = minimumScale_ > 0 ? std::min(minimumScale_, 1.0) : kSmallestShrink;
    // Wrapped text keeps its words whole while it shrinks: a word wider than a line makes the font
    // smaller instead of breaking inside. The widest word at full size stands for all of them.
    std::string widestWord;
    if (lines_ != 1) {
        TextStyle oneLine{font_, alignment_, 1, LineBreakMode::byClipping};
        double widest = 0;
        for (std::size_t start = 0; start < text_.size();) {
            std::size_t end = text_.find_first_of(" \t\n", start);
            if (end == std::string::npos) end = text_.size();
            if (end > start) {
                std::string word = text_.substr(start, end - start);
                c.measure->configure(word, oneLine, -1);
                if (double width = c.measure->size().width; width > widest) {
                    widest = width;
                    widestWord = std::move(word);
                }
            }
            start = end + 1;
        }
    }
    // Text is laid out without hinting, so it grows in proportion to its font size: at `scale` it
    // fits the bounds when at full size it fits bounds 1/scale times as large. Every size tried is
    // measured in the full-size font, so the search loads no font (and starts no font lookup) for
    // each of them.
    TextStyle full{font_, alignment_, lines_, lineBreak_};
    auto fits = [&](double scale) {
        double width = b.width() / scale;
        double tolerance = 1e-6 / scale;
        if (lines_ == 1) {
            c.measure->configure(text_, full, -1);
            return c.measure->size().width <= width + tolerance;
        }
        if (!widestWord.empty()) {
            c.measure->configure(widestWord, {font_, alignment_, 1, LineBreakMode::byClipping}, -1);
            if (c.measure->size().width > width + tolerance) return false;
        }
        c.measure->configure(text_, full, width);
        if (c.measure->isTruncated()) return false;
        return lines_ != 0 || c.measure->size().height <= b.height() / scale + tolerance;
    };
    double scale = 1;
    if (!fits(1)) {
        // The largest scale that fits, to within a hundredth of a point of font size.
        double low = minimum, high = 1;
        if (fits(low)) {
            for (int i = 0; i < 20 && (high - low) * font_.size() > 0.01; ++i) {
                double mid = (low + high) / 2;
                (fits(mid) ? low : high) = mid;
            }
        }
        scale = low;
    }
    c.fitted = scale == 1 ? font_ : font_.withSize(font_.size() * scale);
    c.fittedWidth = b.width();
    c.fittedHeight = b.height();
    return *c.fitted;
}

double Label::layoutDrawn(const Font& font) const {
    Rect b = bounds();
    auto& c = cache();
    TextStyle style{font, alignment_, lines_, lineBreak_};
    c.draw->configure(text_, style, b.width());
    Size size = c.draw->size();
    double y = b.y() + (b.height() - size.height) / 2;
    if (lines_ == 1 && !(font == font_) && baseline_ == BaselineAdjustment::alignBaselines) {
        // The baseline stays where the full-size text would put it.
        TextStyle full{font_, alignment_, lines_, lineBreak_};
        c.measure->configure(text_, full, -1);
        double fullTop = b.y() + (b.height() - c.measure->size().height) / 2;
        y = fullTop + c.measure->firstBaseline() - c.draw->firstBaseline();
    }
    PangoRectangle logical;
    pango_layout_get_extents(c.draw->layout(), nullptr, &logical);
    return y - logical.y / double(PANGO_SCALE);
}

void Label::matchDrawContext(cairo_t* cr) const {
    auto& c = cache();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const std::array<double, 4> linear{m.xx, m.yx, m.xy, m.yy};
    if (c.drawnUnder != linear) {
        pango_cairo_update_context(cr, c.drawContext);
        c.drawnUnder = linear;
    }
}

void Label::drawText(GraphicsContext& context, const Font& font) const {
    cairo_t* cr = context.cairo();
    matchDrawContext(cr);
    double top = layoutDrawn(font);
    context.setSourceColor(textColor_);
    cairo_move_to(cr, bounds().x(), top);
    pango_cairo_show_layout(cr, cache().draw->layout());
}

void Label::draw(GraphicsContext& context) const {
    if (text_.empty()) return;
    Font font = effectiveFont();
    auto& c = cache();
    cairo_t* cr = context.cairo();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale = context.scale();
    if (m.xx == scale && m.yy == scale && m.xy == 0 && m.yx == 0) {
        c.raster.reset();
        drawText(context, font);
        return;
    }

    if (!c.raster || c.raster->scale != scale || c.raster->bounds != bounds() || c.raster->font != font) {
        c.raster.reset();
        // The text is laid out as at rest, where the picture is drawn.
        cairo_save(cr);
        cairo_matrix_t rest{scale, 0, 0, scale, m.x0, m.y0};
        cairo_set_matrix(cr, &rest);
        matchDrawContext(cr);
        cairo_restore(cr);
        Rect area = contentExtent();
        int left = int(std::floor(area.minX() * scale)), top = int(std::floor(area.minY() * scale));
        int width = int(std::ceil(area.maxX() * scale)) - left,
            height = int(std::ceil(area.maxY() * scale)) - top;
        if (width <= 0 || height <= 0) return;
        std::shared_ptr<cairo_surface_t> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
        cairo_t* rc = cairo_create(surface.get());
        cairo_translate(rc, -left, -top);
        cairo_scale(rc, scale, scale);
        GraphicsContext pictureContext(rc, surface.get(), scale);
        drawText(pictureContext, font);
        cairo_destroy(rc);
        cairo_surface_flush(surface.get());
        c.raster = Cache::Raster{std::move(surface), left, top, scale, bounds(), font};
    }

    const auto& raster = *c.raster;
    cairo_save(cr);
    cairo_translate(cr, raster.left / scale, raster.top / scale);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(raster.surface.get()),
                    cairo_image_surface_get_height(raster.surface.get()));
    cairo_clip(cr);
    cairo_set_source_surface(cr, raster.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, context.alpha());
    cairo_restore(cr);
}

Rect Label::contentExtent() const {
    Rect b = bounds();
    if (text_.empty()) return {};
    double top = layoutDrawn(effectiveFont());
    PangoRectangle ink, logical;
    pango_layout_get_extents(cache().draw->layout(), &ink, &logical);
    auto place = [&](const PangoRectangle& r) {
        double s = PANGO_SCALE;
        return Rect{b.x() + r.x / s, top + r.y / s, r.width / s, r.height / s};
    };
    // Only the text is drawn, and text that does not fit overflows the bounds; hinting may move
    // an edge by a little.
    return place(ink).unionWith(place(logical)).insetBy(-1, -1);
}

}  // namespace ui
