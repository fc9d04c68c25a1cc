#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Tweak.h"

namespace vistrel {

// A store of debug tweaks. A tester may give a tweak another value (through the tweak window),
// but only an enabled store hands it out: a disabled store reads every tweak as its default.
class TweakStore {
public:
    TweakStore(std::string name, std::vector<TweakDescription> tweaks, bool enabled,
               std::optional<std::string> appGroup = std::nullopt);

    const std::string& name() const { return name_; }
    const std::vector<TweakDescription>& tweaks() const { return tweaks_; }
    bool isEnabled() const { return enabled_; }
    const std::optional<std::string>& appGroup() const { return appGroup_; }

    template <class T>
    T currentValue(const Tweak<T>& tweak) const {
        if (!enabled_) return tweak.defaultValue;
        auto found = values_.find(key(tweak));
        if (found == values_.end()) return tweak.defaultValue;
        if (const auto* value = std::get_if<T>(&found->second)) return *value;
        return tweak.defaultValue;
    }

    template <class T>
    void setValue(const Tweak<T>& tweak, T value) {
        values_[key(tweak)] = TweakValue(value);
    }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    template <class T>
    static Key key(const Tweak<T>& tweak) {
        return {tweak.collection, tweak.group, tweak.name};
    }

    std::string name_;
    std::vector<TweakDescription> tweaks_;
    bool enabled_;
    std::optional<std::string> appGroup_;
    std::map<Key, TweakValue> values_;
};

}  // namespace vistrel
