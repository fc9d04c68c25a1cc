/*
 * Reads the main screen's pixels per inch and scale into a ScreenDensity on every call.
 */
#include "world/ScreenDensityLive.h"

#include "ui/hosts/Screen.h"

namespace vistrel {

ScreenDensity liveScreenDensity() {
    auto screen = ui::Screen::main();
    return {screen->pixelsPerInch(), screen->scale()};
}

}  // namespace vistrel
