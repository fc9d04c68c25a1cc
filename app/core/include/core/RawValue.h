#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace vistrel {

// Every closed set that is stored or sent is an enumeration with string raw values. A type joins
// by specialising RawValueCases with its table, cases in declaration order:
//
//     template <> struct RawValueCases<Eye> {
//         static constexpr std::array table{RawCase{Eye::left, "left"}, RawCase{Eye::right, "right"}};
//     };
//
// Construction from a raw value matches the whole string, case-sensitively; equality and hashing
// go through the raw string, so a set keyed by such a value behaves as one keyed by the string.
template <class E>
struct RawValueCases;

template <class E>
struct RawCase {
    E value;
    std::string_view raw;
};

template <class E>
concept RawRepresentable = requires {
    { RawValueCases<E>::table.size() } -> std::convertible_to<std::size_t>;
    { RawValueCases<E>::table[0].raw } -> std::convertible_to<std::string_view>;
};

template <RawRepresentable E>
constexpr std::string_view rawValue(E value) {
    for (const auto& entry : RawValueCases<E>::table) {
        if (entry.value == value) return entry.raw;
    }
    return {};
}

template <RawRepresentable E>
constexpr std::optional<E> fromRawValue(std::string_view raw) {
    for (const auto& entry : RawValueCases<E>::table) {
        if (entry.raw == raw) return entry.value;
    }
    return std::nullopt;
}

// Every case of E, in declaration order.
template <RawRepresentable E>
constexpr auto allCases() {
    constexpr auto& table = RawValueCases<E>::table;
    std::array<E, table.size()> cases{};
    for (std::size_t i = 0; i < table.size(); ++i) cases[i] = table[i].value;
    return cases;
}

// Feeds the raw string, and nothing else, to the hasher.
struct RawValueHash {
    template <RawRepresentable E>
    std::size_t operator()(E value) const noexcept {
        return std::hash<std::string_view>{}(rawValue(value));
    }
};

}  // namespace vistrel

template <vistrel::RawRepresentable E>
struct std::hash<E> : vistrel::RawValueHash {};
