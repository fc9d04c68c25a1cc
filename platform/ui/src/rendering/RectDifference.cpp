/*
 * Cuts each hole out of the pieces in turn, starting from `from` alone. A piece the hole touches
 * is replaced by up to four pieces around the cut. For example, p {0,0,10,10} with hole {3,3,4,4}
 * gives bands y 0–3 and 7–10, plus x 0–3 and 7–10 over y 3–7.
 */
#include "rendering/RectDifference.h"

#include <algorithm>

namespace ui {

std::optional<std::vector<Rect>> rectDifference(const Rect& from, const std::vector<Rect>& holes,
                                                std::size_t most) {
    std::vector<Rect> pieces;
    // An empty `from` gives an empty list, not nullopt.
    if (!from.isEmpty()) pieces.push_back(from);
    std::vector<Rect> next;
    for (const Rect& hole : holes) {
        next.clear();
        for (const Rect& p : pieces) {
            Rect cut = p.intersection(hole);
            if (cut.isEmpty()) {
                next.push_back(p);
                continue;
            }
            // Bands above and below the cut, full width; left and right of it, its height.
            auto keep = [&](double x0, double y0, double x1, double y1) {
                if (x1 > x0 && y1 > y0) next.push_back({x0, y0, x1 - x0, y1 - y0});
            };
            keep(p.minX(), p.minY(), p.maxX(), cut.minY());
            keep(p.minX(), cut.maxY(), p.maxX(), p.maxY());
            keep(p.minX(), cut.minY(), cut.minX(), cut.maxY());
            keep(cut.maxX(), cut.minY(), p.maxX(), cut.maxY());
        }
        // The count is checked after every hole, so this gives up even when later holes would have
        // removed pieces.
        if (next.size() > most) return std::nullopt;
        std::swap(pieces, next);
    }
    return pieces;
}

}  // namespace ui
