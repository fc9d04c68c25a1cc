#include "RecoveringJsonReader.h"

#include <string>
#include <utility>
#include <vector>

namespace foundation {
namespace {

using nlohmann::json;

// SAX handler: members of the top-level object are committed one by one, each as soon as its
// value is complete; nested containers are built aside until they close.
class MemberCollector {
public:
    json members = json::object();

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(json::number_integer_t v) { return value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value(v); }
    bool number_float(json::number_float_t v, const std::string&) { return value(v); }
    bool string(std::string& v) { return value(std::move(v)); }
    bool binary(json::binary_t& v) { return value(json::binary(std::move(v))); }

    bool start_object(std::size_t) {
        if (!insideTop_) {
            if (finished_) return false;
            insideTop_ = true;
            return true;
        }
        open_.push_back(Open{json::object(), {}});
        return true;
    }
    bool start_array(std::size_t) {
        if (!insideTop_) return false;
        open_.push_back(Open{json::array(), {}});
        return true;
    }
    bool key(std::string& k) {
        (open_.empty() ? topKey_ : open_.back().key) = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Open {
        json container;
        std::string key;
    };

    bool value(json v) {
        if (!insideTop_) return false;
        if (open_.empty()) {
            members[topKey_] = std::move(v);
            return true;
        }
        Open& top = open_.back();
        if (top.container.is_object()) {
            top.container[top.key] = std::move(v);
        } else {
            top.container.push_back(std::move(v));
        }
        return true;
    }

    bool close() {
        if (open_.empty()) {
            insideTop_ = false;
            finished_ = true;
            return true;
        }
        json done = std::move(open_.back().container);
        open_.pop_back();
        return value(std::move(done));
    }

    bool insideTop_ = false;
    bool finished_ = false;
    std::string topKey_;
    std::vector<Open> open_;
};

}  // namespace

nlohmann::json RecoveringJsonReader::readMembers(std::string_view text) {
    MemberCollector collector;
    try {
        json::sax_parse(text, &collector);
    } catch (const std::exception&) {
        // Whatever was committed before the failure stays.
    }
    return std::move(collector.members);
}

}  // namespace foundation
