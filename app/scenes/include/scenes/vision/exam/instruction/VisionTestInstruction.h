#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/Eye.h"

namespace vistrel {

// One instruction page of the tests: cover an eye (none: keep both eyes open), or keep the phone
// at the test distance.
class VisionTestInstruction {
public:
    struct Close {
        std::optional<Eye> eye;
        friend bool operator==(const Close&, const Close&) = default;
    };
    struct KeepAwayCM {
        friend bool operator==(const KeepAwayCM&, const KeepAwayCM&) = default;
    };

    static VisionTestInstruction close(std::optional<Eye> eye) { return VisionTestInstruction(Close{eye}); }
    static VisionTestInstruction keepAwayCM() { return VisionTestInstruction(KeepAwayCM{}); }

    const std::variant<Close, KeepAwayCM>& value() const { return value_; }
    // The eye to cover, for a close instruction.
    const Close* asClose() const { return std::get_if<Close>(&value_); }
    bool isKeepAwayCM() const { return std::holds_alternative<KeepAwayCM>(value_); }

    // "Cover your left eye", "Cover your right eye", "Keep both eyes open", or "Keep your phone 30 cm
    // away from your eyes" with the test distance in whole centimetres.
    std::string text() const;

    friend bool operator==(const VisionTestInstruction&, const VisionTestInstruction&) = default;

private:
    explicit VisionTestInstruction(std::variant<Close, KeepAwayCM> value) : value_(value) {}
    std::variant<Close, KeepAwayCM> value_;
};

}  // namespace vistrel
