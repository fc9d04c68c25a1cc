#pragma once

#include <cstdint>
#include <functional>

namespace ui::layout {

// A column of the tableau. External symbols stand for the user's variables and are unrestricted;
// slack and error symbols are restricted to non-negative values; dummies mark required equalities
// and never enter the basis. Ids grow with creation, which gives the pivot rules their fixed order.
struct Symbol {
    enum class Type : std::uint8_t { invalid, external, slack, error, dummy };

    std::uint32_t id = 0;
    Type type = Type::invalid;

    bool isValid() const { return type != Type::invalid; }
    bool isExternal() const { return type == Type::external; }
    bool isDummy() const { return type == Type::dummy; }
    // Slack and error symbols: restricted and free to pivot.
    bool isPivotable() const { return type == Type::slack || type == Type::error; }

    friend bool operator==(Symbol a, Symbol b) { return a.id == b.id; }
    friend bool operator<(Symbol a, Symbol b) { return a.id < b.id; }
};

}  // namespace ui::layout

template <>
struct std::hash<ui::layout::Symbol> {
    std::size_t operator()(ui::layout::Symbol s) const noexcept { return s.id; }
};
