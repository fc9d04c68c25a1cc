/*
 * Reads what SDL's window-manager info holds about the X11 window beneath an SDL window. idOf
 * finds the X window. The two tests pick DestroyNotify and _NET_FRAME_EXTENTS PropertyNotify
 * events for that window out of SDL_SYSWMEVENTs.
 */
#include "hosts/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace ui {

unsigned long X11Window::idOf(SDL_Window* window) {
    if (!window) return 0;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the SDL version filled in before it answers.
    SDL_VERSION(&info.version);
    // Under any other subsystem there is no X window, so 0, which never matches in the tests
    // below.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

namespace {

const XEvent* x11Event(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return nullptr;
    return &event.syswm.msg->msg.x11.event;
}

}  // namespace

bool X11Window::isDestroyedBy(const SDL_Event& event, unsigned long id) {
    const XEvent* x = x11Event(event);
    return x && id != 0 && x->type == DestroyNotify && x->xdestroywindow.window == id;
}

bool X11Window::isFrameChangedBy(const SDL_Event& event, unsigned long id) {
    const XEvent* x = x11Event(event);
    if (!x || id == 0 || x->type != PropertyNotify || x->xproperty.window != id) return false;
    // The atom's number, asked once for the display (SDL keeps one).
    static Display* display = nullptr;
    static Atom frameExtents = 0;
    // Atom numbers belong to the X server, so the atom is asked again whenever the event comes
    // from another display connection.
    if (display != x->xproperty.display) {
        display = x->xproperty.display;
        frameExtents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    }
    return x->xproperty.atom == frameExtents;
}

}  // namespace ui
