/*
 * Tests the promoted-app entries and how they are opened, using the settings fixture's recording
 * URL opener and its set of schemes with handlers. An entry is built from the link settings in
 * use, and is opened by its scheme when the application declares that scheme as queried and the
 * desktop has a handler for it. Otherwise it opens its install source: either a web URL, or the
 * app store page with a campaign.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/StoreURL.h"
#include "fundrel_ui/Target.h"
#include "resources/LinkSettings.h"
#include "resources/LocalizedStrings.h"
#include "scenes/settings/OpenPromotedApp.h"
#include "scenes/settings/PromotedApp.h"
#include "settings/SettingsFixture.h"
#include "ui/Log.h"

namespace vistrel {
namespace {

using PromotedAppTest = testsupport::SettingsFixture;

TEST_F(PromotedAppTest, TheTwoEntriesFromTheLinkSettings) {
    const auto links = LinkSettings::shared();
    const auto instagram = PromotedApp::instagram();
    EXPECT_EQ(instagram.title, LocalizedStrings::instagram());
    EXPECT_EQ(instagram.storeId, links->instagramStoreId());
    EXPECT_EQ(instagram.scheme,
              "instagram://user?username=" + fundrel_ui::percentEncoded(links->instagramAccount()));
    EXPECT_EQ(instagram.installSource, PromotedApp::InstallSource::url(links->instagramWebPage()));

    const auto current = PromotedApp::current();
    EXPECT_EQ(current.title, fundrel_ui::Target::current().name);
    EXPECT_EQ(current.storeId, links->appStoreId());
    EXPECT_EQ(current.scheme, "vistrel://");
    EXPECT_EQ(current.installSource, PromotedApp::InstallSource::appstore());

    // Of the two entries only instagram has a scheme that needs querying; the current app's own
    // scheme is not listed.
    EXPECT_EQ(PromotedApp::queriedURLSchemes(), std::vector<std::string>{"instagram"});
}

TEST_F(PromotedAppTest, TheEntriesFollowTheLinkSettingsInUse) {
    // The entries are read from the link settings on each call, so a replacement takes effect at
    // once.
    useLinksWith("appStoreId", "1111111111");
    EXPECT_EQ(PromotedApp::current().storeId, "1111111111");
    useLinksWith("instagramAccount", "another.account");
    EXPECT_EQ(PromotedApp::instagram().scheme, "instagram://user?username=another.account");
}

TEST_F(PromotedAppTest, TheSchemeWhenTheDesktopCanOpenItElseTheInstallSource) {
    const PromotedApp web{"Web", "123456789", "tg://resolve?domain=vistrel",
                          PromotedApp::InstallSource::url("https://t.example/vistrel")};
    // Declaring tg as queried lets the first open use the scheme. Once handled is empty, the
    // second open falls back to the install source URL.
    ui::Application::shared().setQueriedURLSchemes({"tg"});
    handled = {"tg"};
    openPromotedApp(web);
    handled.clear();
    openPromotedApp(web);
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{"tg://resolve?domain=vistrel", "https://t.example/vistrel"}));
}

TEST_F(PromotedAppTest, AnUndeclaredSchemeIsNotAskedAboutAndTheWebPageOpens) {
    std::vector<std::string> warnings;
    {
        // The log sink is replaced only inside this block, so only the warnings from this open are
        // captured.
        foundation::ScopedReplacement<ui::LogSink> sink(
            ui::logSinkSlot(), [&](std::string_view m) { warnings.emplace_back(m); });
        ui::Application::shared().setQueriedURLSchemes({});
        // The desktop could handle instagram, but the scheme is not declared, so it is never asked
        // about: the web page opens and exactly one warning is logged.
        handled = {"instagram"};
        openPromotedApp(PromotedApp::instagram());
    }
    EXPECT_EQ(opener->opened, std::vector<std::string>{LinkSettings::shared()->instagramWebPage()});
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PromotedAppTest, TheStoreFallbackCarriesTheCampaignAndANonNumericIdOpensNothing) {
    const auto links = LinkSettings::shared();
    openPromotedApp(PromotedApp::current());
    // The fallback for the app store is the store URL built from the app's store id, the provider
    // token and the campaign "vistrel".
    EXPECT_EQ(opener->opened, std::vector<std::string>{*fundrel_ui::storeURL(
                                  links->appStoreId(), links->storeProviderToken(), "vistrel")});
    opener->opened.clear();
    // An id that is not numeric opens nothing at all, not even a fallback.
    openPromotedApp({"Broken", "not-an-id", std::nullopt, PromotedApp::InstallSource::appstore()});
    EXPECT_TRUE(opener->opened.empty());
}

}  // namespace
}  // namespace vistrel
