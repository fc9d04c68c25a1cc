/*
 * Holds a store's name, its tweak descriptions, its enabled flag and an optional app group, all
 * moved in from the arguments.
 */
#include "core/TweakStore.h"

#include <utility>

namespace vistrel {

TweakStore::TweakStore(std::string name, std::vector<TweakDescription> tweaks, bool enabled,
                       std::optional<std::string> appGroup)
    : name_(std::move(name)), tweaks_(std::move(tweaks)), enabled_(enabled), appGroup_(std::move(appGroup)) {}

}  // namespace vistrel
