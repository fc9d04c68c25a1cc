/*
 * Turns POSIX locale names into language tags and gathers the user's preferred languages from the
 * environment. The LANGUAGE list comes first, in its own order. The first non-empty of LC_ALL,
 * LC_MESSAGES and LANG follows it, and duplicates are dropped. A value set in the replaceable slot
 * takes the place of the environment entirely.
 */
#include "foundation/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace foundation {
namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Names that give no tag are skipped, and a tag already present keeps its earlier,
// higher-preference place.
void appendTag(std::vector<std::string>& tags, std::string_view posixLocale) {
    auto tag = Locale::languageTag(posixLocale);
    if (tag && std::find(tags.begin(), tags.end(), *tag) == tags.end()) tags.push_back(std::move(*tag));
}

}  // namespace

std::optional<std::string> Locale::languageTag(std::string_view posixLocale) {
    // language[_territory][.codeset][@modifier]
    std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    // For example, "en_US.UTF-8@euro" keeps "en_US", which becomes "en-US"; "C" and "POSIX" name
    // no language.
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
    std::string tag;
    for (char c : name) {
        if (c == '_' || c == '-') {
            tag += '-';
        } else if (isAsciiAlnum(c)) {
            tag += c;
        } else {
            return std::nullopt;
        }
    }
    // The name is never empty here, and this rejects forms such as "_US" or "en_" whose separator
    // has nothing on one side.
    if (tag.front() == '-' || tag.back() == '-') return std::nullopt;
    return tag;
}

std::vector<std::string> Locale::preferredLanguages(const EnvironmentLookup& lookup) {
    std::vector<std::string> tags;
    if (auto list = lookup("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            std::size_t colon = rest.find(':');
            // Empty entries, as in "de::fr", give no tag and are skipped by appendTag.
            appendTag(tags, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // The search stops at the first non-empty variable even when it gives no tag, so LANG=C hides
    // nothing behind it, and LANG is never read once LC_ALL is set.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = lookup(variable);
        if (value && !value->empty()) {
            appendTag(tags, *value);
            break;
        }
    }
    return tags;
}

std::vector<std::string> Locale::preferredLanguages() {
    if (auto languages = preferredLanguagesSlot().current()) return *std::move(languages);
    return preferredLanguages([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

Replaceable<std::optional<std::vector<std::string>>>& Locale::preferredLanguagesSlot() {
    static Replaceable<std::optional<std::vector<std::string>>> languages;
    return languages;
}

}  // namespace foundation
