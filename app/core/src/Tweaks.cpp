/*
 * Defines the app's tweaks. Each is a function-local static, built on first call from three names
 * and a default value. store collects their descriptions into one store, created disabled.
 * storeSlot holds a replaceable shared store, separate from the built-in one.
 */
#include "core/Tweaks.h"

namespace vistrel {

Tweaks& Tweaks::shared() {
    static Tweaks instance;
    return instance;
}

const Tweak<bool>& Tweaks::testing() {
    static const Tweak<bool> tweak{"General", "Ads", "testing", false};
    return tweak;
}

const Tweak<bool>& Tweaks::verbose() {
    static const Tweak<bool> tweak{"General", "Ads", "verbose", false};
    return tweak;
}

const Tweak<bool>& Tweaks::askToRate() {
    static const Tweak<bool> tweak{"General", "General", "ask to rate", true};
    return tweak;
}

const Tweak<double>& Tweaks::answerIdle() {
    static const Tweak<double> tweak{"General", "Vision", "answer idle", 0.5};
    return tweak;
}

const Tweak<int>& Tweaks::colorBlindnessTests() {
    // Defaults to 10 plates; ColorBlindnessTestViewModel's default constructor reads this value.
    static const Tweak<int> tweak{"General", "Vision", "color blindness tests", 10};
    return tweak;
}

const Tweak<int>& Tweaks::contrastVisionTests() {
    // Defaults to 11 contrast levels; ContrastVisionTestViewModel's default constructor reads this
    // value.
    static const Tweak<int> tweak{"General", "Vision", "contrast vision tests", 11};
    return tweak;
}

TweakStore& Tweaks::store() {
    // A tweak defined above appears in the store only if it is also described in this list.
    static TweakStore store(
        "Tweaks",
        {describe(testing()), describe(verbose()), describe(askToRate()), describe(answerIdle()),
         describe(colorBlindnessTests()), describe(contrastVisionTests())},
        /*enabled=*/false);
    return store;
}

foundation::Replaceable<std::shared_ptr<const TweakStore>>& Tweaks::storeSlot() {
    static foundation::Replaceable<std::shared_ptr<const TweakStore>> replaced;
    return replaced;
}

}  // namespace vistrel
