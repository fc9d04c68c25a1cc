/*
 * Keeps one BackdropBlur per blur layer drawn this frame: drops state for layers not drawn, new,
 * or when everything repaints, then makes fresh state for each drawn layer lacking one.
 */
#include "rendering/BackdropBlurs.h"

#include <algorithm>
#include <iterator>

namespace ui {

void BackdropBlurs::keepDrawn(const std::vector<DamageTracker::Blur>& drawn, bool everything) {
    for (auto it = blurs_.begin(); it != blurs_.end();) {
        bool kept = std::any_of(drawn.begin(), drawn.end(), [&](const auto& b) {
            // Erasing new layers too means the loop below gives them fresh state rather than a
            // kept frame left under the same pointer.
            return b.layer == it->first && !b.isNew && !everything;
        });
        it = kept ? std::next(it) : blurs_.erase(it);
    }
    for (const auto& b : drawn)
        if (!blurs_.count(b.layer)) blurs_[b.layer] = std::make_unique<BackdropBlur>();
}

}  // namespace ui
