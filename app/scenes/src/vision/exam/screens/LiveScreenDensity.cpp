/*
 * Reads screen density from the main screen, and installs that reading as ScreenDensity's lookup
 * only when none is set.
 */
#include "scenes/vision/exam/screens/LiveScreenDensity.h"

#include "ui/views/Screen.h"

namespace vistrel {

ScreenDensity liveScreenDensity() {
    auto screen = ui::Screen::main();
    // Each call reads pixels per inch and scale from the main screen afresh.
    return {screen->pixelsPerInch(), screen->scale()};
}

void installLiveScreenDensityIfNone() {
    // An existing lookup is restored at once, so it takes precedence.
    auto previous = ScreenDensity::setLookup(liveScreenDensity);
    if (previous) ScreenDensity::setLookup(std::move(previous));
}

}  // namespace vistrel
