/*
 * Reads a table of key = text lines into a map of keys to unescaped texts, skipping blank lines
 * and lines starting with #. parse keeps reading past bad lines but stores only the first problem,
 * with its line number and the line as shown. load reads the file through AtomicFile, capped at
 * kMaxFileBytes, and either parses the contents or records why the file could not be read, leaving
 * that table empty. text answers a lookup with a copy of the text, or nothing for an absent key.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "foundation/AtomicFile.h"
#include "foundation/ShownText.h"

namespace vistrel {

namespace {

// Blank here means spaces, tabs and carriage returns, so a line ending in \r\n loses its \r. An
// all-blank input gives an empty view.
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
    std::size_t number = 0;
    // Only the first problem is kept, so the message names the earliest damaged line even when
    // several are bad.
    const auto damaged = [&](std::string_view what) {
        if (table.problem_.empty())
            table.problem_ = "is damaged: line " + std::to_string(number) + " " + std::string(what) + ": " +
                             foundation::shownText(line);
    };
    while (std::getline(in, line)) {
        ++number;
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;
        // Text has no control characters but tabs: where they stand, the file holds something else.
        if (std::any_of(content.begin(), content.end(),
                        [](unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r') || c == 0x7F; }))
            damaged("holds a control character");
        // A line with a control character is reported above but, with no continue there, is still
        // read as an entry.
        const auto equals = content.find('=');
        if (equals == std::string_view::npos) {
            damaged("is not an entry (key = text)");
            continue;
        }
        const std::string_view key = trim(content.substr(0, equals));
        if (key.empty()) {
            damaged("has no key");
            continue;
        }
        std::string_view text = content.substr(equals + 1);
        // Only one space after = is dropped, so key =  x keeps the text " x" with its leading
        // space; trailing blanks were trimmed already.
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        // A key given twice keeps the text of its later line.
        table.texts_[std::string(key)] = unescape(text);
    }
    return table;
}

StringTable StringTable::load(const std::filesystem::path& file) {
    auto reading = foundation::AtomicFile::read(file, kMaxFileBytes);
    StringTable unread;
    switch (reading.status) {
        case foundation::AtomicFile::ReadStatus::read: {
            std::istringstream in(std::move(reading.contents));
            return parse(in);
        }
        case foundation::AtomicFile::ReadStatus::missing:
            unread.problem_ = "is missing";
            break;
        case foundation::AtomicFile::ReadStatus::notRegular:
            unread.problem_ = "is not a regular file";
            break;
        case foundation::AtomicFile::ReadStatus::tooLarge:
            // The limit in this message is the same constant passed to the read above, so the two
            // always agree.
            unread.problem_ = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            break;
        case foundation::AtomicFile::ReadStatus::unreadable:
            unread.problem_ = "is unreadable";
            break;
    }
    return unread;
}

std::optional<std::string> StringTable::text(std::string_view key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vistrel
