#pragma once

namespace ui {

// Keeps X protocol errors that a window meets through no fault of its own from ending the process.
// Xlib's default error handler prints any error and exits with status 1. SDL wakes its waiting event
// loop by sending an event to the window over a second X connection; the X server may carry out
// that request only after the window was destroyed over the first one (as it is when the window
// closes), and the send then fails with BadWindow. So does a reply sent to a window that went away.
// Such an error says only that the event reached no one: the filter drops it and hands every other
// error to the handler that was in place before it.
class XErrorFilter {
public:
    // Puts the filter in front of the X error handler in place, once per process; later calls do
    // nothing. Needs no display; call it before SDL opens one, so that SDL's own handler passes
    // errors on to the filter.
    static void install();
    // True when an error of `errorCode` on a request with major opcode `requestCode` is dropped.
    static bool drops(int requestCode, int errorCode);
};

}  // namespace ui
