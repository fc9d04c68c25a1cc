#include "core/ScreenDensity.h"

#include <utility>

#include "foundation/Replaceable.h"

namespace vistrel {
namespace {

foundation::Replaceable<ScreenDensity::Lookup>& installedLookup() {
    static foundation::Replaceable<ScreenDensity::Lookup> lookup;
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
