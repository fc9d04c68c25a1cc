/*
 * Checks the compiled-in tweaks: repeated reads through `Tweaks::value` keep returning each
 * default. The shared store is named "Tweaks", is disabled and has no app group. It lists its six
 * descriptions in a fixed order of section, group and name. Values set on a disabled store are
 * dropped, while an enabled store keeps them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/TweakStore.h"
#include "core/Tweaks.h"

using namespace vistrel;

// Three rounds show that reading a tweak does not change what the next read returns.
TEST(TweaksTest, EveryReadGivesTheCompiledInDefault) {
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(Tweaks::value(Tweaks::answerIdle()), 0.5);
        EXPECT_EQ(Tweaks::value(Tweaks::colorBlindnessTests()), 10);
        EXPECT_EQ(Tweaks::value(Tweaks::contrastVisionTests()), 11);
        EXPECT_TRUE(Tweaks::value(Tweaks::askToRate()));
        EXPECT_FALSE(Tweaks::value(Tweaks::testing()));
        EXPECT_FALSE(Tweaks::value(Tweaks::verbose()));
    }
}

TEST(TweaksTest, TheStoreIsNamedTweaksDisabledAndListsTheSixTweaksInOrder) {
    const auto& store = Tweaks::store();
    EXPECT_EQ(store.name(), "Tweaks");
    EXPECT_FALSE(store.isEnabled());
    EXPECT_EQ(store.appGroup(), std::nullopt);
    const std::vector<TweakDescription> expected{
        {"General", "Ads", "testing", TweakValue(false)},
        {"General", "Ads", "verbose", TweakValue(false)},
        {"General", "General", "ask to rate", TweakValue(true)},
        {"General", "Vision", "answer idle", TweakValue(0.5)},
        {"General", "Vision", "color blindness tests", TweakValue(10)},
        {"General", "Vision", "contrast vision tests", TweakValue(11)},
    };
    EXPECT_EQ(store.tweaks(), expected);  // the variant's alternative carries the type
    // `store()` and `shared()` return the same object on every call, so all readers share one
    // store, and plain reads leave `shared()` with no subscriptions.
    EXPECT_EQ(&Tweaks::store(), &store);
    EXPECT_EQ(&Tweaks::shared(), &Tweaks::shared());
    EXPECT_TRUE(Tweaks::shared().subscriptions.empty());
}

TEST(TweaksTest, ADisabledStoreIgnoresValuesATesterSets) {
    const Tweak<int> plates{"General", "Vision", "color blindness tests", 10};
    TweakStore disabled("Tweaks", {describe(plates)}, false);
    // The disabled store drops the set value, so the read still gives the default 10.
    disabled.setValue(plates, 3);
    EXPECT_EQ(disabled.currentValue(plates), 10);

    // An enabled store built from the same description reads the default until a value is set,
    // then reads 3.
    TweakStore enabled("Tweaks", {describe(plates)}, true);
    EXPECT_EQ(enabled.currentValue(plates), 10);
    enabled.setValue(plates, 3);
    EXPECT_EQ(enabled.currentValue(plates), 3);
}
