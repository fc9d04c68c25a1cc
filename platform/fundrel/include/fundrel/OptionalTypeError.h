#pragma once

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

namespace fundrel {

// The error of unwrapping an optional that holds no value.
struct OptionalTypeError : std::exception {
    const char* what() const noexcept override { return "unexpected nil"; }
};

namespace detail {
[[noreturn]] void stopOnUnexpectedNil(std::string_view file, int line);
}

// The value, or OptionalTypeError when there is none.
template <class T>
T& unwrap(std::optional<T>& value) {
    if (!value) throw OptionalTypeError();
    return *value;
}
template <class T>
const T& unwrap(const std::optional<T>& value) {
    if (!value) throw OptionalTypeError();
    return *value;
}
template <class T>
T unwrap(std::optional<T>&& value) {
    if (!value) throw OptionalTypeError();
    return std::move(*value);
}

// The value; with none, the program stops with "unexpected nil". For values that cannot be
// missing unless the program itself is wrong.
template <class T>
T& forceUnwrap(std::optional<T>& value, std::string_view file = __builtin_FILE(),
               int line = __builtin_LINE()) {
    if (!value) detail::stopOnUnexpectedNil(file, line);
    return *value;
}
template <class T>
const T& forceUnwrap(const std::optional<T>& value, std::string_view file = __builtin_FILE(),
                     int line = __builtin_LINE()) {
    if (!value) detail::stopOnUnexpectedNil(file, line);
    return *value;
}
template <class T>
T forceUnwrap(std::optional<T>&& value, std::string_view file = __builtin_FILE(),
              int line = __builtin_LINE()) {
    if (!value) detail::stopOnUnexpectedNil(file, line);
    return std::move(*value);
}

}  // namespace fundrel
