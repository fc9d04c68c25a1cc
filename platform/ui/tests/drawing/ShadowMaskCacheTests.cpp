/*
 * Tests the cache of shadow masks: lookup by shape, blur radius and scale, eviction of the least
 * recently used mask once the byte budget is passed, and the renderer's reuse of a mask when a new
 * view has the same shadow as a removed one. The masks are blank A8 surfaces, so only their keys
 * and sizes matter.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>

#include "rendering/LayerRenderCache.h"
#include "rendering/ShadowMaskCache.h"
#include "ui/rendering/Renderer.h"
#include "ui/views/View.h"

namespace ui {
namespace {

// Builds a cache entry around an empty A8 surface of the given pixel size, owned through
// cairo_surface_destroy; the 2 matches the scale the lookups below ask for.
ShadowMaskCache::Shadow maskOf(const Path& shape, double radius, int width, int height) {
    return {shape,
            0,
            radius,
            2,
            {cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy},
            0,
            0};
}

TEST(ShadowMaskCache, FindsAMaskByShapeRadiusAndScale) {
    ShadowMaskCache cache;
    Path card = Path::roundedRect({0, 0, 100, 60}, 10);
    cache.add(maskOf(card, 6, 240, 160));
    const auto* found = cache.find(Path::roundedRect({0, 0, 100, 60}, 10), 6, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(found->mask.get()), 240);
    // Radius, scale and shape must each match: changing any one of them, even the height by a
    // single point, misses.
    EXPECT_EQ(cache.find(card, 8, 2), nullptr);
    EXPECT_EQ(cache.find(card, 6, 3), nullptr);
    EXPECT_EQ(cache.find(Path::roundedRect({0, 0, 100, 61}, 10), 6, 2), nullptr);
}

TEST(ShadowMaskCache, TheMaskUsedLeastLatelyLeavesFirstBeyondTheBudget) {
    // Room for two masks of 100 x 100 bytes.
    ShadowMaskCache cache(25000);
    Path a = Path::rect({0, 0, 10, 10}), b = Path::rect({0, 0, 20, 20}), c = Path::rect({0, 0, 30, 30});
    cache.add(maskOf(a, 4, 100, 100));
    cache.add(maskOf(b, 4, 100, 100));
    ASSERT_NE(cache.find(a, 4, 2), nullptr);  // a is now the one used last
    // Adding c would make 30000 bytes, so b, the mask touched least lately, is dropped and 20000
    // bytes remain.
    cache.add(maskOf(c, 4, 100, 100));
    EXPECT_NE(cache.find(a, 4, 2), nullptr);
    EXPECT_EQ(cache.find(b, 4, 2), nullptr);
    EXPECT_NE(cache.find(c, 4, 2), nullptr);
    EXPECT_LE(cache.bytes(), 25000u);
    // One bigger than the whole budget is not kept.
    cache.add(maskOf(a, 9, 400, 400));
    EXPECT_EQ(cache.find(a, 9, 2), nullptr);
}

// A card shown again as a new view (a popup presented once more) takes the shadow mask the
// renderer made for the one before.
TEST(ShadowMaskCache, ANewViewWithTheSameShadowTakesTheKeptMask) {
    auto root = std::make_shared<View>(Rect{0, 0, 200, 200});
    root->setBackgroundColor(Color::white());
    auto makeCard = [&] {
        auto card = std::make_shared<View>(Rect{40, 40, 100, 80});
        card->setBackgroundColor(Color::white());
        card->layer().setCornerRadius(12);
        card->layer().setShadowColor(Color::black().withAlpha(0.2));
        card->layer().setShadowOpacity(1);
        card->layer().setShadowRadius(8);
        root->addSubview(card);
        return card;
    };
    Renderer renderer;
    auto first = makeCard();
    renderer.render(*root, root->bounds().size, 2, Color::white());
    ASSERT_TRUE(first->layer().renderCache().shadow.has_value());
    cairo_surface_t* made = first->layer().renderCache().shadow->mask.get();
    // The first view is removed and destroyed, so the mask found later cannot have come from its
    // own render cache.
    first->removeFromSuperview();
    first.reset();
    auto second = makeCard();
    renderer.render(*root, root->bounds().size, 2, Color::white());
    ASSERT_TRUE(second->layer().renderCache().shadow.has_value());
    // The same surface pointer means the renderer reused its kept mask instead of making a new
    // one.
    EXPECT_EQ(second->layer().renderCache().shadow->mask.get(), made);
}

}  // namespace
}  // namespace ui
