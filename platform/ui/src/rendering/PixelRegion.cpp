/*
 * Keeps the region as a short list of whole-pixel rectangles. add rounds a rectangle out and hands
 * it to merge, which drops it if one rectangle already holds it, folds in every rectangle worth
 * merging until none is left, then, while the list is longer than kMostRects, fuses the pair whose
 * bounding box adds the least area. intersection builds its result through add, so those pieces
 * are merged the same way.
 */
#include "rendering/PixelRegion.h"

#include <cairo.h>

#include <cmath>

namespace ui {

namespace {

// Beyond this many rectangles, the two that merge at the least cost become one.
constexpr std::size_t kMostRects = 12;

double area(const Rect& r) {
    return r.width() * r.height();
}

// Whether painting the box of both costs little more than painting them apart.
bool worthMerging(const Rect& a, const Rect& b) {
    Rect box = a.unionWith(b);
    // Two 10×10 squares two pixels apart give a 22×10 box of 220, under 200 × 1.25 + 64 = 314, so
    // they merge.
    return a.intersects(b) || area(box) <= (area(a) + area(b)) * 1.25 + 64;
}

}  // namespace

void PixelRegion::add(const Rect& rect) {
    Rect r = rect.standardized();
    // Rounding out: (0.5, 0.2, 2 × 1) gives x0 = 0, y0 = 0, x1 = 3, y1 = 2, so {0, 0, 3, 2}.
    double x0 = std::floor(r.minX()), y0 = std::floor(r.minY());
    double x1 = std::ceil(r.maxX()), y1 = std::ceil(r.maxY());
    // The negated test also drops NaN coordinates, not just rectangles with no width or height.
    if (!(x1 > x0 && y1 > y0)) return;
    merge({x0, y0, x1 - x0, y1 - y0});
}

void PixelRegion::add(const PixelRegion& other) {
    for (const auto& r : other.rects_) merge(r);
}

void PixelRegion::merge(Rect rect) {
    for (const auto& r : rects_)
        if (r.contains(rect)) return;
    // A merged rectangle may now reach others: merge until nothing changes.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (worthMerging(*it, rect)) {
                rect = rect.unionWith(*it);
                rects_.erase(it);
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(rect);
    while (rects_.size() > kMostRects) {
        std::size_t bestI = 0, bestJ = 1;
        double bestCost = INFINITY;
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                double cost = area(rects_[i].unionWith(rects_[j])) - area(rects_[i]) - area(rects_[j]);
                if (cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        Rect both = rects_[bestI].unionWith(rects_[bestJ]);
        // bestJ is always greater than bestI, so erasing it first leaves bestI's index valid.
        rects_.erase(rects_.begin() + std::ptrdiff_t(bestJ));
        rects_.erase(rects_.begin() + std::ptrdiff_t(bestI));
        // The fused box may now be worth merging with others, so it goes through merge again.
        merge(both);
    }
}

bool PixelRegion::intersects(const Rect& rect) const {
    for (const auto& r : rects_)
        if (r.intersects(rect)) return true;
    return false;
}

PixelRegion PixelRegion::intersection(const Rect& rect) const {
    PixelRegion part;
    for (const auto& r : rects_)
        if (r.intersects(rect)) part.add(r.intersection(rect));
    return part;
}

void PixelRegion::addTo(cairo_t* cr) const {
    for (const auto& r : rects_) cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
}

}  // namespace ui
