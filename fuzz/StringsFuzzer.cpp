// The string tables: a strings file read as the application reads it, then looked up and shown.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/LocalizedStrings.h"
#include "resources/StringTable.h"
#include "support/Expect.h"
#include "support/PrivateFolder.h"

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::PrivateFolder::next();
    const auto file = fuzz::PrivateFolder::write("General.strings", data, size);
    const auto table = vistrel::StringTable::load(file);

    // Every entry line gives its key a text, and a text never shows longer than it is stored.
    std::size_t entries = 0;
    for (std::size_t start = 0; start <= text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const auto line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const auto key = trimmed(line.substr(0, equals));
        if (key.empty()) continue;
        ++entries;
        const auto found = table.text(key);
        fuzz::expect(found.has_value(), "every entry line gives its key a text");
        fuzz::expect(found->size() <= text.size(), "a text is no longer than the file");
        fuzz::expect(vistrel::collapsePercentSigns(*found).size() <= found->size(),
                     "a shown text is no longer than its entry");
    }
    fuzz::expect(table.size() <= entries, "a table holds no entry the file does not");
    // What is said of a damaged table quotes at most a short, printable piece of it.
    fuzz::expect(table.problem().size() <= 512, "a problem stays short, whatever the file holds");
    fuzz::expect(std::all_of(table.problem().begin(), table.problem().end(),
                             [](unsigned char c) { return c >= 0x20 && c < 0x7F; }),
                 "a problem is printable");
    return 0;
}
