#include "core/ScreenDensity.h"

#include <utility>

#include "core/Replaceable.h"

namespace vistrel {
namespace {

Replaceable<ScreenDensity::Lookup>& installedLookup() {
    static Replaceable<ScreenDensity::Lookup> lookup;
    return lookup;
}

}  // namespace

ScreenDensity::Lookup ScreenDensity::setLookup(Lookup lookup) {
    return installedLookup().replace(std::move(lookup));
}

ScreenDensity ScreenDensity::current() {
    auto lookup = installedLookup().current();
    return lookup ? lookup() : ScreenDensity{};
}

}  // namespace vistrel
