#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/Tweak.h"
#include "core/TweakStore.h"
#include "foundation/Replaceable.h"

namespace vistrel {

// The tuning values of the eye tests. The store is created disabled, so every read gives the
// compiled-in default. Every member is created once, on first use, thread-safely.
class Tweaks {
public:
    static Tweaks& shared();
    static TweakStore& store();

    static const Tweak<bool>& testing();
    static const Tweak<bool>& verbose();
    static const Tweak<bool>& askToRate();
    static const Tweak<double>& answerIdle();  // seconds between an answer and the next question
    static const Tweak<int>& colorBlindnessTests();
    static const Tweak<int>& contrastVisionTests();

    // The current value of a tweak, asked of the store at the moment of reading: the one in
    // storeSlot() while it holds one, else store().
    template <class T>
    static T value(const Tweak<T>& tweak) {
        if (auto replaced = storeSlot().current()) return replaced->currentValue(tweak);
        return store().currentValue(tweak);
    }
    // Tests put an enabled store of their own here to run with other values.
    static foundation::Replaceable<std::shared_ptr<const TweakStore>>& storeSlot();

    std::vector<std::any> subscriptions;

private:
    Tweaks() = default;
};

}  // namespace vistrel
