// URLs handed to the redirect, which passes them to the desktop's opener: only web links, the
// application's own scheme and the schemes it queries, without spaces or control characters and
// within the length a launched opener takes, ever get there.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fundrel_ui/Redirect.h"
#include "support/Expect.h"
#include "support/OutsideURLs.h"
#include "ui/hosts/URLScheme.h"

namespace {

bool isAllowedScheme(const std::string& url) {
    const auto scheme = ui::urlScheme(url);
    return scheme && (*scheme == "http" || *scheme == "https" || *scheme == fuzz::OutsideURLs::ownScheme ||
                      *scheme == fuzz::OutsideURLs::queriedScheme);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& outside = fuzz::OutsideURLs::shared();
    if (size == 0) return 0;
    // The first byte says whether the opener takes the URL; the rest is the URL.
    outside.accepting = data[0] & 1;
    const std::string url(reinterpret_cast<const char*>(data) + 1, size - 1);
    outside.opener->opened.clear();

    const bool handed = fundrel_ui::redirect(url);
    fuzz::expect(handed == !outside.opener->opened.empty(), "redirect says whether it handed the URL over");
    fuzz::expect(!handed || outside.accepting, "only a URL the opener can open is handed over");
    if (handed) {
        fuzz::expect(outside.opener->opened.size() == 1 && outside.opener->opened.front() == url,
                     "the URL is handed over as given");
        fuzz::expect(url.size() <= fundrel_ui::maxRedirectURLLength,
                     "a handed URL fits an opener's argument");
        fuzz::expect(isAllowedScheme(url), "a handed URL has a scheme the application may open");
        fuzz::expect(ui::isCleanURL(url), "a handed URL has no space or control character");
    }
    // The desktop's browser takes only what this check lets through.
    if (ui::isWebURL(url)) {
        const auto scheme = ui::urlScheme(url);
        fuzz::expect(scheme && (*scheme == "http" || *scheme == "https"), "a web URL is http or https");
        fuzz::expect(ui::isCleanURL(url), "a web URL has no space or control character");
    }
    return 0;
}
