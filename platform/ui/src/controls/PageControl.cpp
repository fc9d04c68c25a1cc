/*
 * Draws a row of round dots, one per page, and blends each dot between the page colour and the
 * current-page colour by its distance from a fractional progress value. Progress is re-clamped to
 * the last page index whenever either value changes, and currentPage rounds it. Dot radius and
 * spacing fix the intrinsic width, and dotCenter centres that width in the bounds, so drawing and
 * contentExtent place the dots from the same geometry.
 */
#include "ui/controls/PageControl.h"

#include <algorithm>
#include <cmath>

#include "ui/drawing/GraphicsContext.h"
#include "ui/geometry/Path.h"

namespace ui {

PageControl::PageControl() = default;

void PageControl::setNumberOfPages(int pages) {
    // Negative counts become zero pages.
    pages = std::max(0, pages);
    if (pages_ == pages) return;
    pages_ = pages;
    // Re-clamps the old progress against the new last index, so progress 4 becomes 2 when the
    // count drops to 3.
    setProgress(progress_);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

int PageControl::currentPage() const {
    // Rounds halves away from zero: progress 1.5 reports page 2.
    return int(std::lround(progress_));
}

void PageControl::setProgress(double progress) {
    // The upper bound is pages - 1, or 0 when there are no pages, so progress stays in [0, max(0,
    // pages - 1)].
    double clamped = std::clamp(progress, 0.0, std::max(0.0, double(pages_ - 1)));
    if (clamped == progress_) return;
    progress_ = clamped;
    setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    setNeedsDisplay();
}

void PageControl::setDotRadius(double radius) {
    radius_ = std::max(0.0, radius);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void PageControl::setDotSpacing(double spacing) {
    spacing_ = std::max(0.0, spacing);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void PageControl::setPageIndicatorTintColor(std::optional<Color> color) {
    pageColor_ = color;
    setNeedsDisplay();
}

void PageControl::setCurrentPageIndicatorTintColor(std::optional<Color> color) {
    currentColor_ = color;
    setNeedsDisplay();
}

Color PageControl::dotColor(int page) const {
    // The default page colour is the tint at 30% of its own alpha.
    Color other = pageColor_ ? *pageColor_ : tintColor().withAlpha(tintColor().a * 0.3);
    Color current = currentColor_ ? *currentColor_ : tintColor();
    // Full current colour on the dot at the progress, shared by two dots in between.
    double weight = std::max(0.0, 1 - std::abs(progress_ - page));
    // With progress 1.25, page 1 gets weight 0.75, page 2 gets 0.25, and page 0 gets 0.
    return other.interpolated(current, weight);
}

Point PageControl::dotCenter(int page) const {
    Size size = intrinsicContentSize();
    Rect b = bounds();
    double left = b.midX() - size.width / 2;
    // With radius 4 and spacing 8, page 2 is centred at left + 4 + 2 * 16 = left + 36.
    return {left + radius_ + page * (2 * radius_ + spacing_), b.midY()};
}

Size PageControl::intrinsicContentSize() const {
    // Zero pages would otherwise give a negative width of -spacing.
    if (pages_ == 0) return {0, 2 * radius_};
    return {pages_ * 2 * radius_ + (pages_ - 1) * spacing_, 2 * radius_};
}

bool PageControl::pointInside(Point point, const Event* event) const {
    return showsDots() && View::pointInside(point, event);
}

Rect PageControl::contentExtent() const {
    // The dots keep their size and spacing in bounds too small for them.
    Rect extent = bounds();
    if (pages_ > 0) {
        // Built from dotCenter, so the extent covers exactly the dots that draw paints.
        Point first = dotCenter(0), last = dotCenter(pages_ - 1);
        extent = extent.unionWith(
            {first.x - radius_, first.y - radius_, last.x - first.x + 2 * radius_, 2 * radius_});
    }
    return extent;
}

void PageControl::draw(GraphicsContext& context) const {
    if (!showsDots()) return;
    for (int page = 0; page < pages_; ++page) {
        Point c = dotCenter(page);
        context.fill(Path::ellipse({c.x - radius_, c.y - radius_, 2 * radius_, 2 * radius_}), dotColor(page));
    }
}

}  // namespace ui
