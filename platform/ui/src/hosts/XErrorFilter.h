#pragma once

namespace ui {

// Keeps X protocol errors that a window meets through no fault of its own from ending the process.
// Xlib's default error handler prints any error and exits with status 1. Two kinds of error only say
// that a window is gone:
// - SDL wakes its waiting event loop by sending an event to the window over a second X connection;
//   the X server may carry out that request only after the window was destroyed over the first one
//   (as it is when the window closes), and the send then fails with BadWindow. So does a reply sent
//   to a window that went away.
// - Another client may destroy the program's own window (a session tool, `xdotool windowclose`).
//   SDL goes on making requests about it (input selections and grabs, drawing, at last its own
//   destruction) until it hears that it is gone, and each fails with BadWindow or BadDrawable.
// The filter drops those and hands every other error to the handler that was in place before it.
class XErrorFilter {
public:
    // What an error is about: the request's major opcode, the error code, the resource named.
    struct Error {
        int request = 0;
        int code = 0;
        unsigned long resource = 0;
    };

    // Puts the filter in front of the X error handler in place, once per process; later calls do
    // nothing. Needs no display; call it before SDL opens one, so that SDL's own handler passes
    // errors on to the filter.
    static void install();
    // The X window of the program's own window (0 for none): an error saying that it does not
    // exist (BadWindow, BadDrawable) is dropped whatever the request.
    static void watchWindow(unsigned long window);
    // The program's own window is known destroyed: every error about it is dropped from now on.
    static void windowGone(unsigned long window);
    // True when `error` is dropped.
    static bool drops(const Error& error);
};

}  // namespace ui
