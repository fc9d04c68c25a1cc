// The link settings: the bundled file keeps every value's form, whatever values the maker puts
// in, and a broken file stops the program with a message that says what is wrong.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "TempBundle.h"
#include "resources/LinkSettings.h"

namespace vistrel {
namespace {

// True only for exactly count ASCII digits. Nine digits fail a 10-digit check, and so does any
// sign or space.
bool isDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The host and the path of an https address with nothing after the path; none otherwise.
std::optional<std::pair<std::string, std::string>> httpsHostAndPath(std::string_view url) {
    constexpr std::string_view prefix = "https://";
    // Only the https scheme passes this form check; http fails here, though the loader's own
    // messages accept http.
    if (url.substr(0, prefix.size()) != prefix) return std::nullopt;
    url.remove_prefix(prefix.size());
    const auto slash = url.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    const std::string host(url.substr(0, slash)), path(url.substr(slash));
    const bool hostOk =
        host.find('.') != std::string::npos && std::all_of(host.begin(), host.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        });
    // Any query, fragment, space or tab in the path fails it.
    if (!hostOk || path.find_first_of("?# \t") != std::string::npos) return std::nullopt;
    return std::pair{host, path};
}

bool isInstagramAccount(std::string_view name) {
    // One to 30 characters, each a letter, digit, dot or underscore.
    return !name.empty() && name.size() <= 30 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

// What is wrong with the form of the settings; nothing when every value has its form.
std::vector<std::string> formFaults(const LinkSettings& links) {
    // Each setting out of form adds its name once, in the order the settings are checked.
    std::vector<std::string> faults;
    auto page = httpsHostAndPath(links.privacyPolicyURL());
    // The privacy page must have exactly the path /pp/, whatever its host.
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
    // The web page's path must be the account itself, with or without a trailing slash, so it
    // cannot point at another account.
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
    // Only the first occurrence of line is replaced.
    file.replace(file.find(line), line.size(), with);
    return file;
}

TEST(LinkSettings, TheBundledValuesKeepTheirForm) {
    const auto links = LinkSettings::shared();
    EXPECT_EQ(formFaults(*links), std::vector<std::string>{});
    // shared() hands back the same pointer on each call, so the bundle's file is read once.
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
    // Each case edits one value so that load still accepts it but the form breaks, and only that
    // setting is named.
    const Case cases[] = {
        {"https://maker.example/pp/", "http://maker.example/pp/", {"privacyPolicyURL"}},
        {"https://maker.example/pp/", "https://maker.example/privacy", {"privacyPolicyURL"}},
        {"https://maker.example/tos/", "https://maker.example/tos/?lang=en", {"termsOfUseURL"}},
        {"1111111111", "111111111", {"appStoreId"}},
        {"222222222", "22222222", {"storeProviderToken"}},
        {"= vistrel", "= Vistrel", {"storeCampaign"}},
        {"333333333", "3333333333", {"instagramStoreId"}},
        {"instagram.example/maker_account/", "instagram.example/someone_else/", {"instagramWebPage"}},
    };
    for (const auto& c : cases) {
        testsupport::TempBundle bundle;
        bundle.write("links.conf", replaced(validFile, c.line, c.with));
        // The replacement text is printed on failure to tell the cases apart.
        EXPECT_EQ(formFaults(LinkSettings::load(foundation::Bundle::main())), c.faults) << c.with;
    }
}

// Each edited copy of the file is refused whole, with one message that names the file, the setting
// or line, and what is wrong; the launch stops with it (BundleCheck).
TEST(LinkSettings, AnEditedFileIsRefusedSayingWhichSettingIsWrongAndHow) {
    struct Case {
        const char* what;
        std::string file;
        std::string problem;
    };
    // 20 000 digits pass the digits-only rule but exceed the 20-character limit.
    const std::string digits20000(20000, '7');
    // 1 << 20 is 1 048 576 bytes, far over the 65 536-byte file limit.
    const std::string valueOf1MB(1 << 20, 'a');
    const Case cases[] = {
        {"a missing setting", replaced(validFile, "storeCampaign = vistrel\n", ""),
         "Link setting storeCampaign is missing from links.conf"},
        {"a script for a document", replaced(validFile, "https://maker.example/pp/", "javascript:alert(1)"),
         "Link setting privacyPolicyURL in links.conf (line 2) is not a web address (http or https): "
         "\"javascript:alert(1)\""},
        {"a local file for a document",
         replaced(validFile, "https://maker.example/tos/", "file:///etc/passwd"),
         "Link setting termsOfUseURL in links.conf (line 3) is not a web address (http or https): "
         "\"file:///etc/passwd\""},
        {"the application's own scheme", replaced(validFile, "https://maker.example/pp/", "vistrel://pp/"),
         "Link setting privacyPolicyURL in links.conf (line 2) is not a web address (http or https): "
         "\"vistrel://pp/\""},
        {"an address without its scheme",
         replaced(validFile, "https://maker.example/tos/", "maker.example/tos/"),
         "Link setting termsOfUseURL in links.conf (line 3) is not a web address (http or https): "
         "\"maker.example/tos/\""},
        {"a space in an address",
         replaced(validFile, "https://www.instagram.example/maker_account/",
                  "https://www.instagram.example/a b/"),
         "Link setting instagramWebPage in links.conf (line 9) is not a web address (http or https): "
         "\"https://www.instagram.example/a b/\""},
        {"an address too long",
         replaced(validFile, "https://maker.example/pp/", "https://maker.example/" + std::string(2030, 'p')),
         "Link setting privacyPolicyURL in links.conf (line 2) is 2052 characters long, longer than 2048"},
        {"a 20 000 digit store id", replaced(validFile, "1111111111", digits20000),
         "Link setting appStoreId in links.conf (line 4) is 20000 characters long, longer than 20"},
        {"letters in a store id", replaced(validFile, "333333333", "33333333x"),
         "Link setting instagramStoreId in links.conf (line 7) is not digits only: \"33333333x\""},
        {"an empty value", replaced(validFile, "= 222222222", "="),
         "Link setting storeProviderToken in links.conf (line 5) is empty"},
        {"an account name with a space", replaced(validFile, "= maker_account", "= maker account"),
         "Link setting instagramAccount in links.conf (line 8) is not an account name (letters, digits, \".\" "
         "and \"_\"): \"maker account\""},
        {"a campaign that is not a word", replaced(validFile, "= vistrel", "= a&b=c"),
         "Link setting storeCampaign in links.conf (line 6) is not one word (letters, digits, \"-\", \"_\" and "
         "\".\"): \"a&b=c\""},
        {"a setting given twice", validFile + "appStoreId = 4444444444\n",
         "Link setting appStoreId is set twice in links.conf, on lines 4 and 10"},
        {"an unknown setting", replaced(validFile, "appStoreId =", "appStoreID ="),
         "Unable to read link settings from links.conf: line 4 sets no known setting: \"appStoreID\""},
        {"a line of binary bytes", validFile + std::string("\x01\x9B[2J\0", 6) + "\n",
         "Unable to read link settings from links.conf: line 10 is not a setting (name = value)"},
    };
    for (const auto& c : cases) {
        testsupport::TempBundle bundle;
        bundle.write("links.conf", c.file);
        // read returns the problem instead of stopping the program, so each message can be
        // compared.
        const auto reading = LinkSettings::read(foundation::Bundle::main());
        EXPECT_FALSE(reading.settings) << c.what;
        EXPECT_EQ(reading.problem, c.problem) << c.what;
        // parse on the text alone must give the same message as reading the file from the bundle.
        EXPECT_EQ(LinkSettings::parse(c.file).problem, c.problem)
            << c.what << ": the text alone says the same";
    }
    // The file itself: missing, too large, or something else in its place.
    testsupport::TempBundle bundle;
    const auto file = (bundle.path() / "links.conf").string();
    // With no file at all, the message names the bundle folder, not the file path.
    EXPECT_EQ(LinkSettings::read(foundation::Bundle::main()).problem,
              "Could not locate file named links.conf in " + bundle.path().string());
    bundle.write("links.conf", replaced(validFile, "= maker_account", "= " + valueOf1MB));
    EXPECT_EQ(LinkSettings::read(foundation::Bundle::main()).problem,
              "Unable to read link settings from " + file + ": larger than 65536 bytes");
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(LinkSettings::read(foundation::Bundle::main()).problem,
              "Unable to read link settings from " + file + ": not a regular file");
    std::filesystem::remove(file);
    // A named pipe also counts as not a regular file. mkfifo must succeed for this check to mean
    // anything.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(LinkSettings::read(foundation::Bundle::main()).problem,
              "Unable to read link settings from " + file + ": not a regular file");
}

TEST(LinkSettings, AFileWithWindowsLineEndsAndCommentsReads) {
    std::string crlf;
    // Every newline, including those of the added comment and blank line, becomes \r\n.
    for (char c : "# maker's copy\n\n" + validFile)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto reading = LinkSettings::parse(crlf);
    ASSERT_TRUE(reading.settings) << reading.problem;
    EXPECT_EQ(reading.settings->instagramWebPage(), "https://www.instagram.example/maker_account/");
    // A good read leaves problem empty.
    EXPECT_EQ(reading.problem, "");
}

using LinkSettingsDeathTest = ::testing::Test;

TEST_F(LinkSettingsDeathTest, LoadingAFileThatIsNotSoundStopsTheProgramWithItsProblem) {
    testsupport::TempBundle bundle;
    // load stops the process. The pattern is a regular expression, so the dot is escaped.
    EXPECT_DEATH(LinkSettings::load(foundation::Bundle::main()), "Could not locate file named links\\.conf");
    bundle.write("links.conf", replaced(validFile, "https://maker.example/tos/", "javascript:alert(1)"));
    // The fatal message is the same problem that read reports, with Fatal error: before it.
    EXPECT_DEATH(LinkSettings::load(foundation::Bundle::main()),
                 "Fatal error: Link setting termsOfUseURL in links\\.conf \\(line 3\\) is not a web address");
}

}  // namespace
}  // namespace vistrel
