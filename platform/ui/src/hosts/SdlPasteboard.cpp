/*
 * Reads and writes the desktop clipboard's text through SDL, and gives back nothing while SDL's
 * video subsystem is not initialised.
 */
#include "hosts/SdlPasteboard.h"

#include <SDL.h>

#include "ui/Log.h"

namespace ui {

std::optional<std::string> SdlPasteboard::string() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // Copied out first because the caller must release the buffer SDL returned with SDL_free.
    std::string result(text);
    SDL_free(text);
    return result;
}

void SdlPasteboard::setString(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0)
        logWarning("Nothing was copied: the desktop's clipboard is not available");
}

}  // namespace ui
