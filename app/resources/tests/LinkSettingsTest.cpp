// The link settings: the bundled file keeps every value's form, whatever values the maker puts
// in, and a broken file stops the program with a message that says what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "TempBundle.h"
#include "resources/LinkSettings.h"

namespace vistrel {
namespace {

bool isDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The host and the path of an https address with nothing after the path; none otherwise.
std::optional<std::pair<std::string, std::string>> httpsHostAndPath(std::string_view url) {
    constexpr std::string_view prefix = "https://";
    if (url.substr(0, prefix.size()) != prefix) return std::nullopt;
    url.remove_prefix(prefix.size());
    const auto slash = url.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    const std::string host(url.substr(0, slash)), path(url.substr(slash));
    const bool hostOk =
        host.find('.') != std::string::npos && std::all_of(host.begin(), host.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        });
    if (!hostOk || path.find_first_of("?# \t") != std::string::npos) return std::nullopt;
    return std::pair{host, path};
}

bool isInstagramAccount(std::string_view name) {
    return !name.empty() && name.size() <= 30 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

// What is wrong with the form of the settings; nothing when every value has its form.
std::vector<std::string> formFaults(const LinkSettings& links) {
    std::vector<std::string> faults;
    auto page = httpsHostAndPath(links.privacyPolicyURL());
    if (!page || page->second != "/pp/") faults.push_back("privacyPolicyURL");
    page = httpsHostAndPath(links.termsOfUseURL());
    if (!page || page->second != "/tos/") faults.push_back("termsOfUseURL");
    if (!isDigits(links.appStoreId(), 10)) faults.push_back("appStoreId");
    if (!isDigits(links.storeProviderToken(), 9)) faults.push_back("storeProviderToken");
    if (links.storeCampaign() != "vistrel") faults.push_back("storeCampaign");
    if (!isDigits(links.instagramStoreId(), 9)) faults.push_back("instagramStoreId");
    if (!isInstagramAccount(links.instagramAccount())) faults.push_back("instagramAccount");
    page = httpsHostAndPath(links.instagramWebPage());
    const auto& account = links.instagramAccount();
    if (!page || (page->second != "/" + account + "/" && page->second != "/" + account))
        faults.push_back("instagramWebPage");
    return faults;
}

const std::string validFile =
    "# a comment\n"
    "privacyPolicyURL = https://maker.example/pp/\n"
    "termsOfUseURL = https://maker.example/tos/\n"
    "appStoreId = 1111111111\n"
    "storeProviderToken = 222222222\n"
    "storeCampaign = vistrel\n"
    "instagramStoreId = 333333333\n"
    "instagramAccount = maker_account\n"
    "instagramWebPage = https://www.instagram.example/maker_account/\n";

std::string replaced(std::string file, const std::string& line, const std::string& with) {
    file.replace(file.find(line), line.size(), with);
    return file;
}

TEST(LinkSettings, TheBundledValuesKeepTheirForm) {
    const auto links = LinkSettings::shared();
    EXPECT_EQ(formFaults(*links), std::vector<std::string>{});
    EXPECT_EQ(LinkSettings::shared(), links) << "read once";
}

TEST(LinkSettings, ReadsEachValueOfTheBundlesFile) {
    testsupport::TempBundle bundle;
    bundle.write("links.conf", validFile);
    const auto links = LinkSettings::load(foundation::Bundle::main());
    EXPECT_EQ(links.privacyPolicyURL(), "https://maker.example/pp/");
    EXPECT_EQ(links.termsOfUseURL(), "https://maker.example/tos/");
    EXPECT_EQ(links.appStoreId(), "1111111111");
    EXPECT_EQ(links.storeProviderToken(), "222222222");
    EXPECT_EQ(links.storeCampaign(), "vistrel");
    EXPECT_EQ(links.instagramStoreId(), "333333333");
    EXPECT_EQ(links.instagramAccount(), "maker_account");
    EXPECT_EQ(links.instagramWebPage(), "https://www.instagram.example/maker_account/");
    EXPECT_TRUE(formFaults(links).empty());
}

TEST(LinkSettings, TheFormCheckCatchesValuesOutOfForm) {
    struct Case {
        std::string line, with;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"https://maker.example/pp/", "http://maker.example/pp/", {"privacyPolicyURL"}},
        {"https://maker.example/pp/", "https://maker.example/privacy", {"privacyPolicyURL"}},
        {"https://maker.example/tos/", "https://maker.example/tos/?lang=en", {"termsOfUseURL"}},
        {"1111111111", "111111111", {"appStoreId"}},
        {"222222222", "22222222a", {"storeProviderToken"}},
        {"= vistrel", "= Vistrel", {"storeCampaign"}},
        {"333333333", "3333333333", {"instagramStoreId"}},
        {"instagramAccount = maker_account",
         "instagramAccount = maker account",
         {"instagramAccount", "instagramWebPage"}},
        {"instagram.example/maker_account/", "instagram.example/someone_else/", {"instagramWebPage"}},
    };
    for (const auto& c : cases) {
        testsupport::TempBundle bundle;
        bundle.write("links.conf", replaced(validFile, c.line, c.with));
        EXPECT_EQ(formFaults(LinkSettings::load(foundation::Bundle::main())), c.faults) << c.with;
    }
}

using LinkSettingsDeathTest = ::testing::Test;

TEST_F(LinkSettingsDeathTest, ABrokenFileStopsTheProgramSayingWhy) {
    testsupport::TempBundle bundle;
    EXPECT_DEATH(LinkSettings::load(foundation::Bundle::main()), "Could not locate file named links\\.conf");
    std::filesystem::create_directory(bundle.path() / "links.conf");
    EXPECT_DEATH(LinkSettings::load(foundation::Bundle::main()),
                 "Unable to read link settings from links\\.conf");
    std::filesystem::remove(bundle.path() / "links.conf");
    bundle.write("links.conf", validFile + std::string(LinkSettings::maxFileSize, '#'));
    EXPECT_DEATH(LinkSettings::load(foundation::Bundle::main()),
                 "Unable to read link settings from links\\.conf");
    bundle.write("links.conf", replaced(validFile, "storeCampaign = vistrel\n", ""));
    EXPECT_DEATH(LinkSettings::load(foundation::Bundle::main()),
                 "Link setting storeCampaign is missing from links\\.conf");
}

TEST_F(LinkSettingsDeathTest, ADocumentAddressThatIsNoWebAddressStopsTheProgramOnFirstUse) {
    testsupport::TempBundle bundle;
    bundle.write("links.conf", replaced(validFile, "https://maker.example/tos/", "maker.example/tos/"));
    const auto links = LinkSettings::load(foundation::Bundle::main());
    EXPECT_EQ(links.appStoreId(), "1111111111") << "the other settings are read";
    EXPECT_EQ(links.privacyPolicyURL(), "https://maker.example/pp/");
    EXPECT_DEATH((void)links.termsOfUseURL(),
                 "Link setting termsOfUseURL is not a web address: \"maker\\.example/tos/\"");
}

}  // namespace
}  // namespace vistrel
