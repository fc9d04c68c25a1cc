// One remote-configuration entry and its conversion into a JSON value of the settings data: the
// text any backend may hold, converted as the settings service converts every entry.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/BoundedJsonParser.h"
#include "remote_settings/RemoteSettingsData.h"
#include "services/remoteconfig/RemoteConfigValue.h"
#include "support/Expect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const services::RemoteConfigValue value(text);
    const auto converted = remote_settings::RemoteSettingsData::convert(value);
    if (!converted) {
        fuzz::expect(!value.stringValue() || value.stringValue()->empty(),
                     "only an empty or unreadable entry is left out");
        return 0;
    }
    fuzz::expect(value.stringValue() == text, "a converted entry is the text received");
    if (converted->is_string()) {
        fuzz::expect(converted->get_ref<const std::string&>() == text, "a text is carried as received");
    }
    if (converted->is_number_float()) {
        fuzz::expect(std::isfinite(converted->get<double>()), "numbers are finite");
    }
    if (converted->is_structured()) {
        fuzz::expect(value.jsonValue().has_value(), "only a JSON reading gives an object or array");
        fuzz::expect(!services::RemoteConfigValue::nestsTooDeep(text),
                     "a JSON reading is within the depth bound");
    }
    // The data is written and read back by the settings service: the value survives both ways.
    const auto written = converted->dump();
    const auto readBack = foundation::BoundedJsonParser::parse(written);
    fuzz::expect(readBack.has_value(), "the converted value reads back within the bound");
    fuzz::expect(*readBack == *converted, "the converted value reads back unchanged");
    return 0;
}
