#include "RecoveringJsonReader.h"

#include <optional>
#include <string>
#include <utility>

#include "foundation/BoundedJsonParser.h"

namespace foundation {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks the text of one object without building anything. Each member's key and value are
// handed to the bounded parser on their own, so one that cannot be read never stops the walk.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view text) : text_(text) {}

    RecoveringJsonReader::Result read() {
        skipSpace();
        if (atEnd()) return std::move(result_);  // nothing at all: nothing to lose
        if (text_[at_] != '{') {
            result_.whole = false;
            return std::move(result_);
        }
        ++at_;
        skipSpace();
        if (!atEnd() && text_[at_] == '}') return close();
        while (true) {
            const auto keyStart = at_;
            const auto keyEnd = skipPart(/*key=*/true);
            std::optional<std::size_t> valueStart;
            if (!atEnd() && text_[at_] == ':') {
                ++at_;
                valueStart = at_;
                skipPart(/*key=*/false);
            }
            const bool cut = atEnd();
            if (!valueStart || !keep(text_.substr(keyStart, keyEnd - keyStart),
                                     text_.substr(*valueStart, at_ - *valueStart), cut)) {
                result_.whole = false;
            }
            if (cut) {
                result_.whole = false;
                return std::move(result_);
            }
            // `at_` now stands on the ',' or '}' that ends the member.
            if (text_[at_] == '}') return close();
            ++at_;
            skipSpace();
            if (!atEnd() && text_[at_] == '}') {  // a comma before the end is not JSON
                result_.whole = false;
                return close();
            }
        }
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }

    void skipSpace() {
        while (!atEnd() && isSpace(text_[at_])) ++at_;
    }

    // Moves to the ',' or '}' that ends the current part of a member at the object's own level (or,
    // after a key, to the ':' there), or to the end of the text; returns where the part ends.
    // Nested brackets and string literals are stepped over, never parsed, so a damaged value
    // cannot derail the walk beyond itself.
    std::size_t skipPart(bool key) {
        std::size_t depth = 0;
        while (!atEnd()) {
            const char c = text_[at_];
            if (c == '"') {
                skipString();
                continue;
            }
            if (depth == 0 && (c == ',' || c == '}' || (key && c == ':'))) return at_;
            if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
            ++at_;
        }
        return at_;
    }

    void skipString() {
        ++at_;
        while (!atEnd()) {
            const char c = text_[at_++];
            if (c == '\\') {
                ++at_;
            } else if (c == '"') {
                return;
            }
        }
        at_ = text_.size();
    }

    // `cut`: the text ends within the member; a value that still reads whole is kept, but not a
    // number, whose last digits may be what was cut.
    bool keep(std::string_view keyText, std::string_view valueText, bool cut) {
        auto key = BoundedJsonParser::parse(keyText);
        if (!key || !key->is_string()) return false;
        auto value = BoundedJsonParser::parse(valueText);
        if (!value || (cut && value->is_number())) return false;
        // A repeated key: the last one wins, as in any JSON reader.
        result_.members[key->get_ref<const std::string&>()] = std::move(*value);
        return true;
    }

    RecoveringJsonReader::Result close() {
        ++at_;
        skipSpace();
        if (!atEnd()) result_.whole = false;  // something after the object
        return std::move(result_);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    RecoveringJsonReader::Result result_;
};

}  // namespace

RecoveringJsonReader::Result RecoveringJsonReader::readMembers(std::string_view text) {
    return MemberScanner(text).read();
}

}  // namespace foundation
