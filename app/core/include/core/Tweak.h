#pragma once

#include <string>
#include <variant>

namespace vistrel {

using TweakValue = std::variant<bool, int, double>;

// A named tuning value with a compiled-in default. T is bool, int or double (seconds).
template <class T>
struct Tweak {
    std::string collection;
    std::string group;
    std::string name;
    T defaultValue;
};

// What a tweak store lists of each of its tweaks; `defaultValue` holds the tweak's type.
struct TweakDescription {
    std::string collection;
    std::string group;
    std::string name;
    TweakValue defaultValue;

    friend bool operator==(const TweakDescription&, const TweakDescription&) = default;
};

template <class T>
TweakDescription describe(const Tweak<T>& tweak) {
    return {tweak.collection, tweak.group, tweak.name, TweakValue(tweak.defaultValue)};
}

}  // namespace vistrel
