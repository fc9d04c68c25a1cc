#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel {

// A table of localized texts. File format, UTF-8, one entry a line:
//     key = text
// The key is trimmed; the text starts after the first "=" and one space and runs to the end of
// the line, with "\n" for a line break and "\\" for a backslash. Blank lines and lines starting
// with "#" are ignored, as are lines without "=". A later entry of the same key wins.
class StringTable {
public:
    // A table file larger than this is not read: ours hold a few hundred bytes.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    static StringTable parse(std::istream& in);
    // A missing or unreadable file, one that is not a regular file or one larger than
    // `kMaxFileBytes` is an empty table.
    static StringTable load(const std::filesystem::path& file);

    std::optional<std::string> text(std::string_view key) const;
    std::size_t size() const { return texts_.size(); }

    // What is wrong with the file, in words that follow its path: "is missing", "is damaged: line 4
    // is not an entry (key = text): ...". The first damaged line is named; every entry line is
    // read all the same. Empty when the file is sound.
    const std::string& problem() const { return problem_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::string problem_;
};

}  // namespace vistrel
