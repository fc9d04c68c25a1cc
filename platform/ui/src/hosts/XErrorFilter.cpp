#include "ui/hosts/XErrorFilter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <mutex>

namespace ui {

namespace {

XErrorHandler previousHandler = nullptr;

int filterError(Display* display, XErrorEvent* error) {
    if (error && XErrorFilter::drops(error->request_code, error->error_code)) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void XErrorFilter::install() {
    static std::once_flag installed;
    std::call_once(installed, [] { previousHandler = XSetErrorHandler(filterError); });
}

bool XErrorFilter::drops(int requestCode, int errorCode) {
    return requestCode == X_SendEvent && errorCode == BadWindow;
}

}  // namespace ui
