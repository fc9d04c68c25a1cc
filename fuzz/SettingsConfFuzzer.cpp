// The settings file that holds the outside services' API keys (settings.conf in the user's config
// folder), read as the application reads it with no key in the environment.

#include <cstddef>
#include <cstdint>

#include "support/Expect.h"
#include "support/PrivateFolder.h"
#include "world/ThirdPartyKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrivateFolder::next();
    const auto file = fuzz::PrivateFolder::write("settings.conf", data, size);
    const auto keys = vistrel::ThirdPartyKeys::read(file, [](const char*) -> const char* { return nullptr; });
    fuzz::expect(keys.tenjinApiKey.empty() || vistrel::ThirdPartyKeys::isValidTenjinKey(keys.tenjinApiKey),
                 "a Tenjin key is in its documented form or absent");
    fuzz::expect(keys.metricaApiKey.empty() || vistrel::ThirdPartyKeys::isValidMetricaKey(keys.metricaApiKey),
                 "a Metrica key is in its documented form or absent");
    fuzz::expect(keys.tenjinApiKey.size() + keys.metricaApiKey.size() <= size,
                 "keys come from the file's own bytes");
    return 0;
}
