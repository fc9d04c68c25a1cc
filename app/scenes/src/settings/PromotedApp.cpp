/*
 * Describes the apps the settings screen sends users to. Instagram gets a deep link to the
 * configured account and its web page as the install source. This app itself gets its own scheme
 * and the store as the install source.
 */
#include "scenes/settings/PromotedApp.h"

#include "fundrel_ui/StoreURL.h"
#include "fundrel_ui/Target.h"
#include "resources/LinkSettings.h"
#include "resources/LocalizedStrings.h"

namespace vistrel {

PromotedApp PromotedApp::instagram() {
    const auto links = LinkSettings::shared();
    return PromotedApp{
        LocalizedStrings::instagram(),
        links->instagramStoreId(),
        std::string(instagramScheme) +
            "://user?username=" + fundrel_ui::percentEncoded(links->instagramAccount()),
        InstallSource::url(links->instagramWebPage()),
    };
}

PromotedApp PromotedApp::current() {
    return PromotedApp{
        fundrel_ui::Target::current().name,
        LinkSettings::shared()->appStoreId(),
        "vistrel://",
        InstallSource::appstore(),
    };
}

const std::vector<std::string>& PromotedApp::queriedURLSchemes() {
    // Built on the first call and shared after that; it holds only Instagram's scheme.
    static const std::vector<std::string> schemes{instagramScheme};
    return schemes;
}

}  // namespace vistrel
