/*
 * Reads the bundle's link settings file, a list of "name = value" lines, into a checked set of
 * texts. Exactly the eight settings of the table must appear, each once and in the form its
 * setting asks for. The first fault ends the reading with a message naming the line. load() stops
 * the program on such a message. shared() loads once through a replaceable slot. replacing()
 * derives a changed copy without checking it again.
 */
#include "resources/LinkSettings.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/FatalError.h"
#include "foundation/AtomicFile.h"
#include "foundation/ShownText.h"
#include "resources/BundleToken.h"
#include "ui/hosts/URLScheme.h"

namespace vistrel {
namespace {

// webAddress is an http or https address; digits holds digits alone; campaign is one word of
// letters, digits, "-", "_" and "."; account allows letters, digits, "." and "_".
enum class Form { webAddress, digits, campaign, account };

struct Setting {
    std::string_view name;
    Form form;
};

// The table sets both which names parse() accepts and which ones it requires. Its order is the
// order in which missing settings are looked for.
constexpr std::array<Setting, 8> settings{{
    {"privacyPolicyURL", Form::webAddress},
    {"termsOfUseURL", Form::webAddress},
    {"appStoreId", Form::digits},
    {"storeProviderToken", Form::digits},
    {"storeCampaign", Form::campaign},
    {"instagramStoreId", Form::digits},
    {"instagramAccount", Form::account},
    {"instagramWebPage", Form::webAddress},
}};

const std::string file(LinkSettings::fileName);

// Only spaces, tabs and carriage returns are trimmed, so a file with CRLF line ends reads like one
// with LF. An all-blank text gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c);
}

// Printable ASCII that may stand in a URL as it is: no space, quote, angle bracket, backslash,
// caret, backtick or brace.
bool isURLCharacter(char c) {
    // The range leaves out control characters, space and DEL. The list also leaves out "|".
    return c > 0x20 && c < 0x7F && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

// What is wrong with `value` for a setting of `form`; empty when nothing is.
std::string formFault(Form form, std::string_view value) {
    const auto tooLong = [&](std::size_t bound) {
        return "is " + std::to_string(value.size()) + " characters long, longer than " +
               std::to_string(bound);
    };
    // An empty value fails every form before its length or characters are checked.
    if (value.empty()) return "is empty";
    switch (form) {
        case Form::webAddress:
            // Length is checked before characters, so an overlong value is reported by its length
            // even if its characters are also wrong.
            if (value.size() > LinkSettings::maxAddressLength) return tooLong(LinkSettings::maxAddressLength);
            if (!ui::isWebURL(value) || !std::all_of(value.begin(), value.end(), isURLCharacter))
                return "is not a web address (http or https): " + foundation::shownText(value);
            return {};
        case Form::digits:
            if (value.size() > LinkSettings::maxIdentifierDigits)
                return tooLong(LinkSettings::maxIdentifierDigits);
            if (!std::all_of(value.begin(), value.end(), isDigit))
                return "is not digits only: " + foundation::shownText(value);
            return {};
        case Form::campaign:
            if (value.size() > LinkSettings::maxCampaignLength)
                return tooLong(LinkSettings::maxCampaignLength);
            if (!std::all_of(value.begin(), value.end(),
                             [](char c) { return isLetterOrDigit(c) || c == '-' || c == '_' || c == '.'; }))
                return "is not one word (letters, digits, \"-\", \"_\" and \".\"): " +
                       foundation::shownText(value);
            return {};
        case Form::account:
            if (value.size() > LinkSettings::maxAccountLength) return tooLong(LinkSettings::maxAccountLength);
            if (!std::all_of(value.begin(), value.end(),
                             [](char c) { return isLetterOrDigit(c) || c == '.' || c == '_'; }))
                return "is not an account name (letters, digits, \".\" and \"_\"): " +
                       foundation::shownText(value);
            return {};
    }
    return {};
}

// The failed reading carries no settings, only the message.
LinkSettings::Reading failed(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

}  // namespace

// The first call loads from the bundle, unless settings have been placed in the slot. A load that
// fails stops the program.
std::shared_ptr<const LinkSettings> LinkSettings::shared() {
    return slot().currentOr([] { return std::make_shared<const LinkSettings>(load(BundleToken::bundle())); });
}

foundation::Replaceable<std::shared_ptr<const LinkSettings>>& LinkSettings::slot() {
    static foundation::Replaceable<std::shared_ptr<const LinkSettings>> settings;
    return settings;
}

LinkSettings::Reading LinkSettings::read(const foundation::Bundle& bundle) {
    const auto path = bundle.url(file);
    const std::string folder =
        bundle.resourcePath().empty() ? "an empty bundle" : bundle.resourcePath().string();
    // A file the bundle does not list and one that has vanished by the time it is read give the
    // same message.
    if (!path) return failed("Could not locate file named " + file + " in " + folder);
    const auto reading = foundation::AtomicFile::read(*path, maxFileSize);
    const std::string cannot = "Unable to read link settings from " + path->string() + ": ";
    switch (reading.status) {
        case foundation::AtomicFile::ReadStatus::read:
            return parse(reading.contents);
        case foundation::AtomicFile::ReadStatus::missing:
            return failed("Could not locate file named " + file + " in " + folder);
        case foundation::AtomicFile::ReadStatus::notRegular:
            return failed(cannot + "not a regular file");
        case foundation::AtomicFile::ReadStatus::tooLarge:
            return failed(cannot + "larger than " + std::to_string(maxFileSize) + " bytes");
        case foundation::AtomicFile::ReadStatus::unreadable:
            // An unreadable file leaves the switch and is reported below.
            break;
    }
    return failed(cannot + "unreadable");
}

LinkSettings::Reading LinkSettings::parse(std::string_view text) {
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string_view, std::size_t> lineOf;
    std::size_t lineNumber = 0;
    // Every line counts for the numbers in messages, blank and comment lines too. A text without a
    // final newline still has its last line read.
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const auto line = trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // A line is a comment only when "#" is its first character after trimming; a "#" later in
        // a value is part of the value.
        if (line.empty() || line.front() == '#') continue;
        const auto at = "Unable to read link settings from " + file + ": line " + std::to_string(lineNumber);
        // The split is at the first "=", so a value may itself hold "="; "name = a=b" gives the
        // value "a=b".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return failed(at + " is not a setting (name = value)");
        const auto name = trim(line.substr(0, equals));
        const auto setting = std::find_if(settings.begin(), settings.end(),
                                          [&](const Setting& known) { return known.name == name; });
        if (setting == settings.end())
            return failed(at + " sets no known setting: " + foundation::shownText(name));
        if (const auto earlier = lineOf.find(setting->name); earlier != lineOf.end())
            return failed("Link setting " + std::string(name) + " is set twice in " + file + ", on lines " +
                          std::to_string(earlier->second) + " and " + std::to_string(lineNumber));
        lineOf.emplace(setting->name, lineNumber);
        const auto value = trim(line.substr(equals + 1));
        if (auto fault = formFault(setting->form, value); !fault.empty())
            return failed("Link setting " + std::string(name) + " in " + file + " (line " +
                          std::to_string(lineNumber) + ") " + fault);
        // Only values that passed formFault are kept, so every stored text has its setting's form.
        values.emplace(name, value);
    }
    // Missing settings are checked only after the whole file has read without a fault, and only
    // the first missing one is named.
    for (const auto& setting : settings) {
        if (!values.count(setting.name))
            return failed("Link setting " + std::string(setting.name) + " is missing from " + file);
    }
    return {LinkSettings(std::move(values)), {}};
}

LinkSettings LinkSettings::load(const foundation::Bundle& bundle) {
    auto reading = read(bundle);
    if (!reading.settings) fatalError(reading.problem);
    return *std::move(reading.settings);
}

// Inserts the name if it was absent and replaces it otherwise. The new value is not checked
// against any form.
LinkSettings LinkSettings::replacing(std::string_view name, std::string value) const {
    auto values = values_;
    values.insert_or_assign(std::string(name), std::move(value));
    return LinkSettings(std::move(values));
}

const std::string& LinkSettings::text(std::string_view name) const {
    // Every name asked for is one of the settings, all of which parse() required.
    return values_.find(name)->second;
}

}  // namespace vistrel
