/*
 * Runs the application's launch. Under tests it returns at once, before anything is set up.
 * Otherwise it declares the URL schemes to query, installs the live services and sets up the
 * shared world. It then shows a key window whose root is an AppScene over a blank root, and passes
 * the launch options to the Facebook core when the start-up SDKs carry one. Becoming active only
 * makes sure the shared world exists and clears the icon badge. An opened URL's options are copied
 * pair by pair into the third-party layer's map, and its answer is returned unchanged.
 */
#include "main/AppDelegate.h"

#include "core/Tweaks.h"
#include "fundrel/Environment.h"
#include "kit/BaseViewController.h"
#include "main/AppScene.h"
#include "main/TweakWindow.h"
#include "scenes/settings/PromotedApp.h"
#include "services/startup/StartupSdks.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/Screen.h"
#include "world/AppWorld.h"
#include "world/ApplicationName.h"
#include "world/LiveServices.h"

namespace vistrel {

ui::ApplicationInfo AppDelegate::info() {
    return {applicationName, {applicationURLScheme}, PromotedApp::queriedURLSchemes(), applicationIdentifier};
}

bool AppDelegate::didFinishLaunching(ui::Application& application, const ui::LaunchOptions& options) {
    if (fundrel::Environment::isTests()) return true;
    application.setQueriedURLSchemes(info().queriedURLSchemes);
    installLiveServices();
    auto world = AppWorld::shared();
    world->setup();

    auto window = std::make_shared<TweakWindow>(ui::Screen::main()->bounds(), Tweaks::store(),
                                                TweakWindow::GestureType::shake);
    // Kept in window_ so the window outlives this call; under tests this line is never reached and
    // window() stays null.
    window_ = window;
    window->setRootViewController(ui::make<AppScene>(world, ui::make<BaseViewController>()));
    window->makeKeyAndVisible();

    if (!fundrel::Environment::isTests()) {
        if (auto facebook = services::StartupSdks::current().facebookCore)
            facebook->applicationDidFinishLaunching(options);
    }
    return true;
}

void AppDelegate::didBecomeActive(ui::Application& application) {
    (void)AppWorld::shared();  // made on first use
    application.setApplicationIconBadgeNumber(0);
}

bool AppDelegate::openURL(ui::Application&, const std::string& url, const ui::OpenURLOptions& options) {
    ThirdParty::OpenUrlOptions bridged;
    for (const auto& [key, value] : options) bridged.emplace(key, value);
    return AppWorld::shared()->thirdParty->open(url, bridged);
}

}  // namespace vistrel
