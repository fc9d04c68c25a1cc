/*
 * Loads the API keys for the third-party SDKs, once per process through current(). Each key comes
 * from its environment variable when that is set and non-empty, and otherwise from a matching
 * "name = value" line in the settings file. A value that fails its validator becomes an empty
 * string. The file lives under XDG_CONFIG_HOME when that is an absolute path, otherwise under
 * HOME/.config.
 */
#include "world/ThirdPartyKeys.h"

#include <map>
#include <optional>
#include <sstream>

#include "foundation/AtomicFile.h"
#include "services/metrica/YandexMetricaConfiguration.h"

namespace vistrel {
namespace {

std::string trimmed(std::string_view text) {
    // Only spaces, tabs and carriage returns are trimmed; an all-blank text gives an empty string.
    auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

// A settings file is a few lines; anything past this is not one.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

std::map<std::string, std::string> readSettingsFile(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream in(foundation::AtomicFile::read(file, kMaxSettingsFileBytes).contents);
    for (std::string line; std::getline(in, line);) {
        // Everything after a '#' is dropped, even inside a value: e.g. "key = ab#cd" stores "ab".
        if (auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
        auto equals = line.find('=');
        // Lines without '=' are skipped; a later line with the same name overwrites an earlier
        // one.
        if (equals == std::string::npos) continue;
        // Only the first '=' splits, so a value may contain '=': e.g. " a = b=c " maps "a" to
        // "b=c".
        values[trimmed(std::string_view(line).substr(0, equals))] =
            trimmed(std::string_view(line).substr(equals + 1));
    }
    return values;
}

std::string pick(const char* variable, const std::map<std::string, std::string>& file, const char* name,
                 const ThirdPartyKeys::Environment& environment, bool (*valid)(std::string_view)) {
    std::optional<std::string> value;
    // An unset environment callback, or a variable that is unset or empty, falls back to the file.
    if (const char* fromEnvironment = environment ? environment(variable) : nullptr;
        fromEnvironment && *fromEnvironment) {
        // Environment values are trimmed the same way as file values.
        value = trimmed(fromEnvironment);
    } else if (auto found = file.find(name); found != file.end()) {
        value = found->second;
    }
    // An environment value that fails validation does not fall back to the file; it yields the
    // empty string.
    return value && valid(*value) ? *value : std::string();
}

}  // namespace

const ThirdPartyKeys& ThirdPartyKeys::current() {
    // Read once on first use; later changes to the file or the environment are not seen.
    static const ThirdPartyKeys keys = read(configLocation());
    return keys;
}

ThirdPartyKeys ThirdPartyKeys::read(const std::filesystem::path& configFile, const Environment& environment) {
    auto file = readSettingsFile(configFile);
    return ThirdPartyKeys{
        pick("VISTREL_TENJIN_API_KEY", file, "tenjin-api-key", environment, &isValidTenjinKey),
        pick("VISTREL_METRICA_API_KEY", file, "metrica-api-key", environment, &isValidMetricaKey),
    };
}

std::filesystem::path ThirdPartyKeys::configLocation() {
    // A relative or empty XDG_CONFIG_HOME is ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        return std::filesystem::path(config) / "vistrel" / "settings.conf";
    }
    const char* home = std::getenv("HOME");
    // With HOME unset the path becomes relative, starting at ".config".
    return std::filesystem::path(home ? home : "") / ".config" / "vistrel" / "settings.conf";
}

bool ThirdPartyKeys::isValidTenjinKey(std::string_view key) {
    // A valid key is exactly 32 characters, each an uppercase ASCII letter or a digit, so
    // lowercase fails.
    if (key.size() != 32) return false;
    for (char c : key) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

bool ThirdPartyKeys::isValidMetricaKey(std::string_view key) {
    return services::YandexMetricaConfiguration::isValidApiKey(std::string(key));
}

}  // namespace vistrel
