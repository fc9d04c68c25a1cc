#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Replaceable.h"

namespace foundation {

// A locale named by its identifier ("en-US"), and the user's preferred interface languages.
class Locale {
public:
    using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}
    const std::string& identifier() const { return identifier_; }
    friend bool operator==(const Locale&, const Locale&) = default;

    // Language tags, most preferred first: the entries of LANGUAGE, then the message locale
    // (LC_ALL, else LC_MESSAGES, else LANG). Duplicates, "C" and "POSIX" are left out. Empty when
    // nothing is set. Unless the slot below holds a list: then that list.
    static std::vector<std::string> preferredLanguages();
    // Tests put the answer of preferredLanguages() here; no value goes back to the environment.
    static Replaceable<std::optional<std::vector<std::string>>>& preferredLanguagesSlot();

    static std::vector<std::string> preferredLanguages(const EnvironmentLookup& lookup);
    // "en_US.UTF-8" -> "en-US", "sr_RS@latin" -> "sr-RS"; nothing for "C", "POSIX" and names that
    // are not made of letters, digits and separators.
    static std::optional<std::string> languageTag(std::string_view posixLocale);

private:
    std::string identifier_;
};

}  // namespace foundation
