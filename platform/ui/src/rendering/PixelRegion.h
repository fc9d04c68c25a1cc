#pragma once

#include <vector>

#include "ui/geometry/Rect.h"

typedef struct _cairo cairo_t;

namespace ui {

// A set of device pixels as a few whole-pixel rectangles. Rectangles that overlap, or whose
// common bounding box wastes little, are merged as they are added, so painting and presenting
// the region stays a handful of rectangles however many small changes make it up.
class PixelRegion {
public:
    // Adds the pixels `rect` touches (rounded out to whole pixels).
    void add(const Rect& rect);
    void add(const PixelRegion& other);
    bool isEmpty() const { return rects_.empty(); }
    bool intersects(const Rect& rect) const;
    // The part of the region inside `rect`.
    PixelRegion intersection(const Rect& rect) const;
    const std::vector<Rect>& rects() const { return rects_; }
    // Adds the region's rectangles to the path of `cr`, in device space.
    void addTo(cairo_t* cr) const;
    void clear() { rects_.clear(); }

private:
    void merge(Rect rect);

    std::vector<Rect> rects_;
};

}  // namespace ui
