#include "ui/hosts/SdlURLOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace ui {

bool SdlURLOpener::isWebURL(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::size_t hostStart;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool SdlURLOpener::canOpen(const std::string& url) const {
    return isWebURL(url);
}

void SdlURLOpener::open(const std::string& url, std::function<void(bool)> completion) {
    bool opened = isWebURL(url) && SDL_OpenURL(url.c_str()) == 0;
    if (completion) completion(opened);
}

}  // namespace ui
