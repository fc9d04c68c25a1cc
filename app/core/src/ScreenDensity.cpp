/*
 * Reads the screen density through a replaceable lookup. With no lookup set, current returns a
 * default-constructed ScreenDensity.
 */
#include "core/ScreenDensity.h"

namespace vistrel {

foundation::Replaceable<ScreenDensity::Lookup>& ScreenDensity::lookupSlot() {
    static foundation::Replaceable<Lookup> lookup;
    return lookup;
}

ScreenDensity ScreenDensity::current() {
    auto lookup = lookupSlot().current();
    return lookup ? lookup() : ScreenDensity{};
}

}  // namespace vistrel
