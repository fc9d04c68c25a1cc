#include "hosts/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace ui {

unsigned long X11Window::idOf(SDL_Window* window) {
    if (!window) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

bool X11Window::isDestroyedBy(const SDL_Event& event, unsigned long id) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    return id != 0 && x.type == DestroyNotify && x.xdestroywindow.window == id;
}

}  // namespace ui
