#include "scenes/settings/PromotedApp.h"

#include "fundrel_ui/StoreURL.h"
#include "fundrel_ui/Target.h"
#include "resources/LinkSettings.h"
#include "resources/LocalizedStrings.h"

namespace vistrel {

const PromotedApp& PromotedApp::instagram() {
    static const PromotedApp app = [] {
        const auto& links = LinkSettings::shared();
        return PromotedApp{
            LocalizedStrings::instagram(),
            links.instagramStoreId(),
            std::string(instagramScheme) +
                "://user?username=" + fundrel_ui::percentEncoded(links.instagramAccount()),
            InstallSource::url(links.instagramWebPage()),
        };
    }();
    return app;
}

const PromotedApp& PromotedApp::current() {
    static const PromotedApp app{
        fundrel_ui::Target::current().name,
        LinkSettings::shared().appStoreId(),
        "vistrel://",
        InstallSource::appstore(),
    };
    return app;
}

const std::vector<std::string>& PromotedApp::queriedURLSchemes() {
    static const std::vector<std::string> schemes{instagramScheme};
    return schemes;
}

}  // namespace vistrel
