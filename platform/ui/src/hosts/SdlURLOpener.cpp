/*
 * Opens a URL through SDL only when isWebURL accepts it, and tells the optional completion whether
 * SDL_OpenURL succeeded.
 */
#include "ui/hosts/SdlURLOpener.h"

#include <SDL.h>

#include "ui/hosts/URLScheme.h"

namespace ui {

bool SdlURLOpener::canOpen(const std::string& url) const {
    return isWebURL(url);
}

void SdlURLOpener::open(const std::string& url, std::function<void(bool)> completion) {
    bool opened = isWebURL(url) && SDL_OpenURL(url.c_str()) == 0;
    if (completion) completion(opened);
}

}  // namespace ui
