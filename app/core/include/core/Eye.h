/*
 * The two eyes, each stored and sent as its raw string "left" or "right".
 */
#pragma once

#include <array>

#include "core/RawValue.h"

namespace vistrel {

enum class Eye { left, right };

template <>
struct RawValueCases<Eye> {
    static constexpr std::array table{RawCase<Eye>{Eye::left, "left"}, RawCase<Eye>{Eye::right, "right"}};
};

}  // namespace vistrel
