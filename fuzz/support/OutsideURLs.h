#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/Target.h"
#include "testsupport/RecordingURLOpener.h"
#include "ui/Log.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/URLSchemeHandlers.h"

namespace fuzz {

// What a URL handed outside meets, for the life of a fuzzer: a recording opener in place of the
// desktop's, so that no URL a fuzzer makes up ever reaches a browser or another application; the
// application's own scheme and one other application's scheme it queries, both with a handler;
// and a log that keeps the refusals to itself, one per input being only noise.
class OutsideURLs {
public:
    static OutsideURLs& shared() {
        static OutsideURLs world;
        return world;
    }

    // Whether the opener takes what it is offered.
    bool accepting = true;
    const std::shared_ptr<testsupport::RecordingURLOpener> opener =
        std::make_shared<testsupport::RecordingURLOpener>([this](const std::string&) { return accepting; });

    static constexpr std::string_view ownScheme = "vistrel";
    static constexpr std::string_view queriedScheme = "instagram";

private:
    OutsideURLs() { ui::Application::shared().setQueriedURLSchemes({std::string(queriedScheme)}); }

    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> opener_{
        ui::Application::shared().urlOpenerSlot(), opener};
    foundation::ScopedReplacement<std::optional<fundrel_ui::Target>> target_{
        fundrel_ui::Target::slot(), fundrel_ui::Target{"Vistrel", "app.vistrel", {std::string(ownScheme)}}};
    foundation::ScopedReplacement<ui::URLSchemeHandlers::Lookup> handlers_{
        ui::URLSchemeHandlers::lookupSlot(),
        [](const std::string& scheme) { return scheme == ownScheme || scheme == queriedScheme; }};
    foundation::ScopedReplacement<ui::LogSink> log_{ui::logSinkSlot(), [](std::string_view) {}};
};

}  // namespace fuzz
