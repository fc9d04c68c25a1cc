// The preferences file as the application meets it at start: whatever bytes are found in
// user-defaults.json are read by the store and by the application's settings, one setting is
// changed (which rewrites the file), and a second start must find every other value as the first
// one did, with a file that was not read whole kept aside byte for byte.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "RecoveringJsonReader.h"
#include "foundation/BoundedJsonParser.h"
#include "foundation/UserDefaults.h"
#include "support/Expect.h"
#include "support/PrivateFolder.h"
#include "world/Settings.h"

namespace {

// Everything the store answers about one key.
struct Reading {
    bool contains = false;
    std::optional<bool> boolean;
    std::optional<std::int64_t> integer;
    std::optional<double> number;
    std::optional<std::string> text;
    std::optional<foundation::Data> data;

    static Reading of(const foundation::UserDefaults& defaults, const std::string& key) {
        return {defaults.contains(key),  defaults.getBool(key),   defaults.getInteger(key),
                defaults.getDouble(key), defaults.getString(key), defaults.getData(key)};
    }
    bool operator==(const Reading&) const = default;
};

// The settings as the application reads them, less the one the fuzzer changes.
struct SettingsReading {
    bool musicOn;
    bool soundFxOn;
    bool isOnboard;
    std::set<vistrel::VisionTest> finishedTests;

    static SettingsReading of(const vistrel::Settings& settings) {
        return {settings.musicOn.value(), settings.soundFxOn.value(), settings.isOnboard.value(),
                settings.finishedTests.value()};
    }
    bool operator==(const SettingsReading&) const = default;
};

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::PrivateFolder::next();
    const auto file = fuzz::PrivateFolder::write("user-defaults.json", data, size);
    const auto members = foundation::RecoveringJsonReader::readMembers(text);
    // A well-formed object is read whole, member for member as the JSON reader reads it; a file
    // read whole is one.
    const auto object = foundation::BoundedJsonParser::parse(text);
    const bool wellFormed = object && object->is_object();
    if (wellFormed)
        fuzz::expect(members.members == *object, "a well-formed object reads as the JSON reader reads it");
    fuzz::expect(members.whole == (wellFormed || text.find_first_not_of(" \t\n\r") == std::string_view::npos),
                 "exactly a well-formed object, or nothing, is read whole");

    std::map<std::string, Reading> first;
    std::optional<SettingsReading> firstSettings;
    bool vibrationOn = false;
    {
        auto defaults = std::make_shared<foundation::UserDefaults>(file);
        for (const auto& [key, value] : members.members.items()) first[key] = Reading::of(*defaults, key);
        vistrel::Settings settings(defaults);
        firstSettings = SettingsReading::of(settings);
        vibrationOn = !settings.vibrationOn.value();
        settings.vibrationOn = vibrationOn;  // rewrites the file
    }

    auto defaults = std::make_shared<foundation::UserDefaults>(file);
    for (const auto& [key, reading] : first) {
        if (key == vistrel::Settings::vibrationOnKey) continue;
        fuzz::expect(Reading::of(*defaults, key) == reading, "a rewrite keeps every value that was read");
    }
    vistrel::Settings settings(defaults);
    fuzz::expect(settings.vibrationOn.value() == vibrationOn, "a changed setting reads back");
    fuzz::expect(SettingsReading::of(settings) == *firstSettings, "a rewrite keeps every other setting");

    const auto kept = std::filesystem::path(file.string() + ".damaged");
    if (members.whole) {
        fuzz::expect(!std::filesystem::exists(kept), "a file read whole is not kept aside");
    } else {
        fuzz::expect(contentsOf(kept) == text, "a file not read whole is kept aside as it was");
    }

    return 0;
}
