#include "remote_settings/RemoteSettingsData.h"

#include <locale.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "WhiteSpace.h"

namespace remote_settings {
namespace {

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() != lowerCaseWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCaseWord[i]) return false;
    }
    return true;
}

// An optional sign and decimal digits, nothing else, within 64 bits.
std::optional<std::int64_t> wholeInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    // Gather the magnitude as unsigned so the most negative value fits on the way.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<std::int64_t>(magnitude);
    return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                              : -static_cast<std::int64_t>(magnitude);
}

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// The C-locale reading of the complete text; leading white space rejects.
std::optional<double> wholeDouble(const std::string& text) {
    if (text.empty() || std::string_view(" \t\n\v\f\r").find(text.front()) != std::string_view::npos) {
        return std::nullopt;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = strtod_l(begin, &end, cLocale());
    if (end != begin + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<nlohmann::json> RemoteSettingsData::convert(const services::RemoteConfigValue& value) {
    const auto& text = value.stringValue();
    if (!text || text->empty()) return std::nullopt;
    if (value.jsonValue()) return *value.jsonValue();

    const std::string trimmed = trimWhiteSpace(*text);
    if (equalsIgnoringAsciiCase(trimmed, "true")) return nlohmann::json(true);
    if (equalsIgnoringAsciiCase(trimmed, "false")) return nlohmann::json(false);
    if (auto integer = wholeInteger(trimmed)) return nlohmann::json(*integer);
    // JSON has no infinity or not-a-number: such a reading is carried as the text it came from.
    if (auto number = wholeDouble(trimmed); number && std::isfinite(*number)) return nlohmann::json(*number);
    return nlohmann::json(*text);
}

std::optional<nlohmann::json> RemoteSettingsData::jsonValue(const std::string& key,
                                                            const services::RemoteConfig& remoteConfig) {
    return convert(remoteConfig.configValue(key));
}

namespace {

bool holdsOnlyFiniteNumbers(const nlohmann::json& json) {
    if (json.is_number_float()) return std::isfinite(json.get<double>());
    if (json.is_structured()) {
        for (const auto& element : json) {
            if (!holdsOnlyFiniteNumbers(element)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> RemoteSettingsData::make(const services::RemoteConfig& remoteConfig) {
    if (remoteConfig.lastFetchStatus() == services::RemoteConfigFetchStatus::noFetchYet) return std::nullopt;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& key : remoteConfig.allKeys(services::RemoteConfigSource::remote)) {
        const auto value = remoteConfig.configValue(key);
        // An entry nested too deep to be read is invalid, not text: the settings keep their last value.
        if (value.stringValue() && services::RemoteConfigValue::nestsTooDeep(*value.stringValue())) {
            return std::nullopt;
        }
        if (auto json = convert(value)) object[key] = std::move(*json);
    }
    // The writer would put null in place of a non-finite number without a word: refuse instead.
    if (!holdsOnlyFiniteNumbers(object)) return std::nullopt;
    try {
        return object.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // text that is not UTF-8
    }
}

}  // namespace remote_settings
