#include "core/ScreenDensity.h"

#include <mutex>
#include <utility>

namespace vistrel {
namespace {

std::mutex& lookupMutex() {
    static std::mutex mutex;
    return mutex;
}

ScreenDensity::Lookup& lookupSlot() {
    static ScreenDensity::Lookup lookup;
    return lookup;
}

}  // namespace

ScreenDensity::Lookup ScreenDensity::setLookup(Lookup lookup) {
    std::lock_guard lock(lookupMutex());
    return std::exchange(lookupSlot(), std::move(lookup));
}

ScreenDensity ScreenDensity::current() {
    Lookup lookup;
    {
        std::lock_guard lock(lookupMutex());
        lookup = lookupSlot();
    }
    return lookup ? lookup() : ScreenDensity{};
}

}  // namespace vistrel
