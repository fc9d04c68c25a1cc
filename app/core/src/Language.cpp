#include "core/Language.h"

#include <string>
#include <vector>

#include "fundrel/Assertions.h"

namespace vistrel {
namespace {

// Like splitting into components: an empty text is one empty part, and adjacent separators
// enclose an empty part.
std::vector<std::string_view> components(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

Language languageForCode(std::string_view code) {
    auto parts = components(code, '-');
    if (parts.empty()) {
        fundrel::assertionWrapperFailure("invalid code id", code);
        return Language::other;
    }
    return fromRawValue<Language>(parts.front()).value_or(Language::other);
}

}  // namespace vistrel
