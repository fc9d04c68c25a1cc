/*
 * Checks how Locale turns POSIX locale names into language tags and builds the preferred-language
 * list from an injected lookup, the process environment or a replacement slot. The cases fix the
 * order: entries of LANGUAGE come first, with empty entries and C skipped. One message locale
 * follows, taken from the first non-empty of LC_ALL, LC_MESSAGES and LANG. A locale of C or POSIX
 * there adds nothing.
 */
#include "foundation/Locale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "testsupport/ScopedEnvironment.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(LocaleTest, TurnsPosixNamesIntoLanguageTags) {
    // The codeset after '.' and the modifier after '@' are dropped and '_' becomes '-'. A name
    // already in tag form passes unchanged. C, C.UTF-8, POSIX, an empty name, a name starting with
    // '.' or '_', one with a space and a path-like name all give no tag.
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"en_US.UTF-8", "en-US"},
                                                                        {"de_DE", "de-DE"},
                                                                        {"fr", "fr"},
                                                                        {"sr_RS@latin", "sr-RS"},
                                                                        {"ca_ES.UTF-8@valencia", "ca-ES"},
                                                                        {"zh-Hant-TW", "zh-Hant-TW"},
                                                                        {"C", std::nullopt},
                                                                        {"C.UTF-8", std::nullopt},
                                                                        {"POSIX", std::nullopt},
                                                                        {"", std::nullopt},
                                                                        {".UTF-8", std::nullopt},
                                                                        {"en US", std::nullopt},
                                                                        {"../../etc", std::nullopt},
                                                                        {"_US", std::nullopt}};
    // Streaming the POSIX name makes a failing case say which input it was.
    for (const auto& [posix, tag] : cases) EXPECT_EQ(Locale::languageTag(posix), tag) << posix;
}

// A name absent from variables is unset, which differs from a name set to the empty string.
struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    std::vector<std::string> expected;
};

TEST(LocaleTest, ReadsLanguageThenTheMessageLocale) {
    // In the pt_BR case, LANG's pt-BR is already listed from LANGUAGE and is not added twice.
    // LC_ALL set to "" falls through to LC_MESSAGES. LC_ALL set to POSIX stops the search, so
    // LANG's de_DE is never read.
    const EnvironmentCase cases[] = {
        {{}, {}},
        {{{"LANG", "en_GB.UTF-8"}}, {"en-GB"}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de:fr"}}, {"de", "fr"}},
        {{{"LANGUAGE", "pt_BR:pt:en_US"}, {"LANG", "pt_BR.UTF-8"}}, {"pt-BR", "pt", "en-US"}},
        {{{"LANGUAGE", "::sv::"}, {"LC_MESSAGES", "fi_FI"}}, {"sv", "fi-FI"}},
        {{{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "fi_FI"}, {"LANG", "de_DE"}}, {"it-IT"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fi_FI"}, {"LANG", "de_DE"}}, {"fi-FI"}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
        {{{"LANGUAGE", "C:es"}, {"LANG", "es_ES"}}, {"es", "es-ES"}},
    };
    for (const auto& test : cases) {
        // Stands in for the environment: a name missing from the map reads as unset.
        auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = test.variables.find(name);
            return it == test.variables.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        std::string described;
        // std::map iterates in name order, so the failure description lists the variables in the
        // same order every time.
        for (const auto& [name, value] : test.variables) described += name + "=" + value + " ";
        EXPECT_THAT(Locale::preferredLanguages(lookup), ElementsAreArray(test.expected)) << described;
    }
}

TEST(LocaleTest, ReadsTheProcessEnvironment) {
    testsupport::ScopedEnvironment environment;
    environment.set("LANGUAGE", "nb_NO:nn");
    // Unsetting LC_ALL and LC_MESSAGES leaves LANG to supply the message locale, which follows the
    // two LANGUAGE entries.
    environment.set("LC_ALL", std::nullopt);
    environment.set("LC_MESSAGES", std::nullopt);
    environment.set("LANG", "en_US.UTF-8");
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("nb-NO", "nn", "en-US"));
}

TEST(LocaleTest, TestsCanReplaceThePreferredLanguages) {
    ScopedReplacement languages(Locale::preferredLanguagesSlot(), std::vector<std::string>{"ru"});
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("ru"));
    // An empty replacement is returned as it is, not treated as a cue to read the environment.
    languages.replace(std::vector<std::string>{});
    EXPECT_THAT(Locale::preferredLanguages(), IsEmpty());
    // Clearing the replacement sends preferredLanguages back to the environment, where LC_ALL then
    // gives ja-JP.
    languages.replace(std::nullopt);
    testsupport::ScopedEnvironment environment;
    environment.set("LANGUAGE", std::nullopt);
    environment.set("LC_ALL", "ja_JP.UTF-8");
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("ja-JP"));
}

}  // namespace
}  // namespace foundation
