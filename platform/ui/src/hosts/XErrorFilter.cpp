#include "hosts/XErrorFilter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>
#include <mutex>

namespace ui {

namespace {

XErrorHandler previousHandler = nullptr;
// Errors come to the handler on whichever thread made the request (SDL wakes its loop from others).
std::atomic<unsigned long> ownWindow{0};
std::atomic<unsigned long> goneWindow{0};

int filterError(Display* display, XErrorEvent* error) {
    if (error && XErrorFilter::drops({error->request_code, error->error_code, error->resourceid})) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void XErrorFilter::install() {
    static std::once_flag installed;
    std::call_once(installed, [] { previousHandler = XSetErrorHandler(filterError); });
}

void XErrorFilter::watchWindow(unsigned long window) {
    ownWindow = window;
}

void XErrorFilter::windowGone(unsigned long window) {
    goneWindow = window;
}

bool XErrorFilter::drops(const Error& error) {
    if (error.request == X_SendEvent && error.code == BadWindow) return true;
    // BadValue and BadAtom carry a value or an atom where other errors name a resource.
    if (error.resource == 0 || error.code == BadValue || error.code == BadAtom) return false;
    if (error.resource == goneWindow) return true;
    return error.resource == ownWindow && (error.code == BadWindow || error.code == BadDrawable);
}

}  // namespace ui
