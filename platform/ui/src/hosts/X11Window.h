#pragma once

union SDL_Event;
struct SDL_Window;

namespace ui {

// The X11 window beneath an SDL window, for what SDL does not say about it. Kept apart so that
// Xlib's macros stay out of the host's code.
class X11Window {
public:
    // The X window of `window`; 0 when it is not shown through X11.
    static unsigned long idOf(SDL_Window* window);
    // True when `event` (an SDL_SYSWMEVENT) says that the X window `id` was destroyed: another
    // client destroyed it, as SDL only ever destroys it on its way out.
    static bool isDestroyedBy(const SDL_Event& event, unsigned long id);
    // True when `event` (an SDL_SYSWMEVENT) says that the window manager changed the frame it draws
    // around the X window `id` (_NET_FRAME_EXTENTS). SDL reads the new frame, and says nothing.
    static bool isFrameChangedBy(const SDL_Event& event, unsigned long id);
};

}  // namespace ui
