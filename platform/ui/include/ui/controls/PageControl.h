#pragma once

#include <optional>

#include "ui/views/View.h"

namespace ui {

// A row of dots, one per page, centred in the bounds. The progress is a fractional page index:
// the current-page colour moves between neighbouring dots as it changes, so the dots follow a
// swipe. Dots other than the current one take the page colour, or the tint at 30 % when none is
// set. With a single page (and hidesForSinglePage) nothing shows.
class PageControl : public View {
public:
    PageControl();

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);
    // The page nearest to the progress.
    int currentPage() const;
    void setCurrentPage(int page) { setProgress(page); }
    double progress() const { return progress_; }
    // Clamped to the pages.
    void setProgress(double progress);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);

    double dotRadius() const { return radius_; }
    void setDotRadius(double radius);
    // The gap between neighbouring dots.
    double dotSpacing() const { return spacing_; }
    void setDotSpacing(double spacing);
    std::optional<Color> pageIndicatorTintColor() const { return pageColor_; }
    void setPageIndicatorTintColor(std::optional<Color> color);
    std::optional<Color> currentPageIndicatorTintColor() const { return currentColor_; }
    void setCurrentPageIndicatorTintColor(std::optional<Color> color);

    // Whether dots are drawn at all.
    bool showsDots() const { return pages_ > 1 || (pages_ == 1 && !hidesForSinglePage_); }
    // Each dot's colour as drawn now.
    Color dotColor(int page) const;
    // The centre of a dot in the control's coordinates.
    Point dotCenter(int page) const;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    bool pointInside(Point point, const Event* event) const override;
    void draw(GraphicsContext& context) const override;
    Rect contentExtent() const override;
    bool hasContent() const override { return showsDots(); }

protected:
    void tintColorDidChange() override { setNeedsDisplay(); }

private:
    int pages_ = 0;
    double progress_ = 0;
    bool hidesForSinglePage_ = true;
    double radius_ = 3.5;
    double spacing_ = 9;
    std::optional<Color> pageColor_;
    std::optional<Color> currentColor_;
};

}  // namespace ui
