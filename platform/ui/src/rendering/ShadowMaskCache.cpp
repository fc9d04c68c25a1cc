/*
 * Keeps shadow masks with the most recently used first: find scans for an equal radius, scale and
 * shape and moves a hit to the front, and add pushes a mask to the front, then drops masks from
 * the back until the byte total fits the budget.
 */
#include "rendering/ShadowMaskCache.h"

namespace ui {

namespace {

std::size_t bytesOf(const ShadowMaskCache::Shadow& shadow) {
    cairo_surface_t* mask = shadow.mask.get();
    return std::size_t(cairo_image_surface_get_stride(mask)) *
           std::size_t(cairo_image_surface_get_height(mask));
}

}  // namespace

const ShadowMaskCache::Shadow* ShadowMaskCache::find(const Path& shape, double radius, double scale) {
    for (auto it = masks_.begin(); it != masks_.end(); ++it)
        if (it->radius == radius && it->scale == scale && it->shape == shape) {
            // Splice relinks the node rather than copying it, so the returned pointer stays valid
            // until add evicts that mask.
            masks_.splice(masks_.begin(), masks_, it);
            return &masks_.front();
        }
    return nullptr;
}

void ShadowMaskCache::add(const Shadow& shadow) {
    std::size_t size = bytesOf(shadow);
    // A mask bigger than the whole budget is not kept, because eviction would remove every mask,
    // this one included.
    if (!shadow.mask || size > budget_) return;
    masks_.push_front(shadow);
    bytes_ += size;
    while (bytes_ > budget_) {
        bytes_ -= bytesOf(masks_.back());
        masks_.pop_back();
    }
}

}  // namespace ui
