#include "resources/StringTable.h"

#include <sstream>

#include "foundation/AtomicFile.h"

namespace vistrel {

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

StringTable StringTable::parse(std::istream& in) {
    StringTable table;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;
        const auto equals = content.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trim(content.substr(0, equals));
        if (key.empty()) continue;
        std::string_view text = content.substr(equals + 1);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        table.texts_[std::string(key)] = unescape(text);
    }
    return table;
}

StringTable StringTable::load(const std::filesystem::path& file) {
    auto reading = foundation::AtomicFile::read(file, kMaxFileBytes);
    if (reading.status != foundation::AtomicFile::ReadStatus::read) return {};
    std::istringstream in(std::move(reading.contents));
    return parse(in);
}

std::optional<std::string> StringTable::text(std::string_view key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vistrel
