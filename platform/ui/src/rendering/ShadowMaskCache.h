#pragma once

#include <cstddef>
#include <list>

#include "rendering/LayerRenderCache.h"

namespace ui {

// Blurred shadow masks the renderer made lately, by shape, blur radius and scale, whatever layer
// they were made for: a layer new to the screen with the shadow of one before (the card of a
// popup shown again) takes that mask instead of blurring its own. Holds masks up to a budget of
// bytes, the one used least lately leaving first.
class ShadowMaskCache {
public:
    using Shadow = Layer::RenderCache::Shadow;

    explicit ShadowMaskCache(std::size_t budget = 4 << 20) : budget_(budget) {}

    // The mask of `shape` blurred by `radius` points at `scale`, if one is kept.
    const Shadow* find(const Path& shape, double radius, double scale);
    void add(const Shadow& shadow);
    std::size_t bytes() const { return bytes_; }

private:
    std::list<Shadow> masks_;  // the one used last first
    std::size_t bytes_ = 0;
    std::size_t budget_;
};

}  // namespace ui
