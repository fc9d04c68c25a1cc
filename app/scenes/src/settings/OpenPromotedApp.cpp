/*
 * Opens a promoted app through its URL scheme when the system can open it. Otherwise it redirects
 * to the app's install-source address or, if there is none, to a store link built from the store
 * id and the shared link settings.
 */
#include "scenes/settings/OpenPromotedApp.h"

#include "fundrel_ui/Redirect.h"
#include "fundrel_ui/StoreURL.h"
#include "resources/LinkSettings.h"
#include "ui/hosts/Application.h"

namespace vistrel {

void openPromotedApp(const PromotedApp& app) {
    if (app.scheme && ui::Application::shared().canOpenURL(*app.scheme)) {
        fundrel_ui::redirect(*app.scheme);
        return;
    }
    const auto links = LinkSettings::shared();
    auto fallback =
        app.installSource.address()
            ? app.installSource.address()
            : fundrel_ui::storeURL(app.storeId, links->storeProviderToken(), links->storeCampaign());
    // When no link can be built, nothing opens and nothing is reported.
    if (!fallback) return;
    fundrel_ui::redirect(*fallback);
}

}  // namespace vistrel
