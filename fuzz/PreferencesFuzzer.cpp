// The preferences file as the application meets it at start: whatever bytes are found in
// user-defaults.json are read by the store and by the application's settings, one setting is
// changed (which rewrites the file), and a second start must find every other value as the first
// one did, with a file that was not read whole kept aside byte for byte.
//
// Then the same bytes as another process leaves them while the program runs: in place of a file
// the store has read. Every member they hold reads as at a first start, a member the damage hid
// keeps the value known before, the settings follow on the main queue, and the next change keeps a
// file not read whole aside before it merges and writes.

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
#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"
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

    // Met again while the program runs. The settings hear of changes on the main queue: one on a
    // clock of this input's own, run here, so nothing waits on a queue nobody runs.
    const auto clock = std::make_shared<foundation::ManualClock>();
    const auto queue = std::make_shared<foundation::MainQueue>(clock);
    foundation::ScopedReplacement<std::shared_ptr<foundation::MainQueue>> main(foundation::MainQueue::slot(),
                                                                               queue);
    const std::string before = R"({"known": "before", "music-on": false})";
    const auto shared = fuzz::PrivateFolder::write(
        "shared.json", reinterpret_cast<const std::uint8_t*>(before.data()), before.size());
    auto store = std::make_shared<foundation::UserDefaults>(shared);
    vistrel::Settings running(store);
    std::filesystem::rename(fuzz::PrivateFolder::write("incoming.json", data, size), shared);

    // What this process knew before, as it should read now.
    const auto expectKnown = [&](const foundation::UserDefaults& defaults, const char* what) {
        for (const char* key : {"known", vistrel::Settings::musicOnKey}) {
            if (members.members.contains(key)) continue;
            fuzz::expect(defaults.contains(key) == !members.whole, what);
        }
    };
    for (const auto& [key, reading] : first)
        fuzz::expect(Reading::of(*store, key) == reading, "a member read again reads as at a first start");
    expectKnown(*store, "a member the damage hid keeps its value; one a whole file lacks is gone");
    queue->flush(*clock);
    fuzz::expect(SettingsReading::of(running) == SettingsReading::of(vistrel::Settings(store)) &&
                     running.vibrationOn.value() == vistrel::Settings(store).vibrationOn.value(),
                 "the settings follow the store");

    store->setBool("own", true);
    const auto keptAtRun = std::filesystem::path(shared.string() + ".damaged");
    if (members.whole) {
        fuzz::expect(!std::filesystem::exists(keptAtRun), "a file read whole again is not kept aside");
    } else {
        fuzz::expect(contentsOf(keptAtRun) == text, "a file damaged while the program runs is kept aside");
    }
    const foundation::UserDefaults after(shared);
    fuzz::expect(after.getBool("own") == true, "the change is written");
    for (const auto& [key, reading] : first) {
        if (key == "own") continue;
        fuzz::expect(Reading::of(after, key) == reading, "the merge keeps every member read");
    }
    expectKnown(after, "the merge keeps what the damage hid");
    queue->flush(*clock);

    return 0;
}
