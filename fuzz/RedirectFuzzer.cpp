// URLs handed to the redirect, which passes them to the desktop's opener: only web links and the
// application's own scheme, without spaces or control characters and within the length a
// launched opener takes, ever get there.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fundrel_ui/Redirect.h"
#include "fundrel_ui/Target.h"
#include "support/Expect.h"
#include "support/RecordingOpener.h"
#include "ui/Log.h"
#include "ui/hosts/SdlURLOpener.h"
#include "ui/views/Application.h"

namespace {

std::shared_ptr<fuzz::RecordingOpener> installOpener() {
    auto opener = std::make_shared<fuzz::RecordingOpener>();
    ui::Application::shared().setURLOpener(opener);
    ui::setLogSink([](std::string_view) {});  // a refusal per input would only flood the log
    fundrel::Target::setCurrent({"Vistrel", "vistrel", {"vistrel"}});
    return opener;
}

bool isAllowedScheme(const std::string& url) {
    const auto scheme = fundrel::urlScheme(url);
    return scheme && (*scheme == "http" || *scheme == "https" || *scheme == "vistrel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto opener = installOpener();
    if (size == 0) return 0;
    // The first byte says whether the opener can open the URL; the rest is the URL.
    opener->answer = data[0] & 1;
    const std::string url(reinterpret_cast<const char*>(data) + 1, size - 1);
    opener->opened.clear();

    const bool handed = fundrel::redirect(url);
    fuzz::expect(handed == !opener->opened.empty(), "redirect says whether it handed the URL over");
    fuzz::expect(!handed || opener->answer, "only a URL the opener can open is handed over");
    if (handed) {
        fuzz::expect(opener->opened.size() == 1 && opener->opened.front() == url,
                     "the URL is handed over as given");
        fuzz::expect(url.size() <= fundrel::maxRedirectURLLength, "a handed URL fits an opener's argument");
        fuzz::expect(isAllowedScheme(url), "a handed URL has a scheme the application may open");
        fuzz::expect(
            std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }),
            "a handed URL has no space or control character");
    }
    // The desktop's opener takes only what its own check lets through.
    if (ui::SdlURLOpener::isWebURL(url)) {
        const auto scheme = fundrel::urlScheme(url);
        fuzz::expect(scheme && (*scheme == "http" || *scheme == "https"), "a web URL is http or https");
    }
    return 0;
}
