#pragma once

#include <string>
#include <variant>

namespace services {

// The one thing a share sheet shares. The desktop's sheet shares text, its only case.
class ShareItem {
public:
    struct Text {
        std::string value;
        friend bool operator==(const Text&, const Text&) = default;
    };

    static ShareItem text(std::string value) { return ShareItem(Text{std::move(value)}); }

    // The text carried, when the item is a text.
    const std::string* asText() const {
        const auto* text = std::get_if<Text>(&value_);
        return text ? &text->value : nullptr;
    }

    friend bool operator==(const ShareItem&, const ShareItem&) = default;

private:
    explicit ShareItem(std::variant<Text> value) : value_(std::move(value)) {}

    std::variant<Text> value_;
};

}  // namespace services
