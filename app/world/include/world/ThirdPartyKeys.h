#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vistrel {

// The API keys of the outside services: settings, not part of the program. Read from the
// environment (VISTREL_TENJIN_API_KEY, VISTREL_METRICA_API_KEY), else from "tenjin-api-key" and
// "metrica-api-key" lines ("name = value", "#" starts a comment) of settings.conf in the user's
// config folder. A key that is not in its documented form is dropped: empty means no key. Keys are
// never written anywhere by the application. Only a regular file of at most 64 KiB is read as
// settings.conf; anything else there leaves the keys to the environment.
struct ThirdPartyKeys {
    std::string tenjinApiKey;   // 32 upper-case letters and digits
    std::string metricaApiKey;  // a UUID in text form

    using Environment = std::function<const char*(const char* name)>;

    // The keys of this user, read once and kept for the process.
    static const ThirdPartyKeys& current();
    static ThirdPartyKeys read(const std::filesystem::path& configFile,
                               const Environment& environment = std::getenv);
    // $XDG_CONFIG_HOME/vistrel/settings.conf, else ~/.config/vistrel/settings.conf.
    static std::filesystem::path configLocation();

    static bool isValidTenjinKey(std::string_view key);
    static bool isValidMetricaKey(std::string_view key);
};

}  // namespace vistrel
