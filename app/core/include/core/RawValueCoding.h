#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DecodingError.h"
#include "core/RawValue.h"

namespace vistrel {

// JSON coding of string enumerations: a value is its single raw string, a collection the array of
// its members' raw strings. Decoding an unknown raw value throws DecodingError.
namespace rawcoding {

std::string encodeString(std::string_view raw);
std::string encodeStrings(const std::vector<std::string_view>& raws);
// Throw DecodingError when the text is not one JSON string, or not an array of strings.
std::string decodeString(std::string_view json);
std::vector<std::string> decodeStrings(std::string_view json);

template <RawRepresentable E>
E valueOf(std::string_view raw) {
    if (auto value = fromRawValue<E>(raw)) return *value;
    throw DecodingError("Cannot initialize from invalid raw value " + std::string(raw));
}

}  // namespace rawcoding

template <RawRepresentable E>
std::string encodeRawValue(E value) {
    return rawcoding::encodeString(rawValue(value));
}

template <RawRepresentable E>
E decodeRawValue(std::string_view json) {
    return rawcoding::valueOf<E>(rawcoding::decodeString(json));
}

template <class Range>
std::string encodeRawValues(const Range& values) {
    std::vector<std::string_view> raws;
    for (const auto& value : values) raws.push_back(rawValue(value));
    return rawcoding::encodeStrings(raws);
}

// The members in stored order; one unknown raw value fails the whole decoding.
template <RawRepresentable E>
std::vector<E> decodeRawValues(std::string_view json) {
    std::vector<E> values;
    for (const auto& raw : rawcoding::decodeStrings(json)) values.push_back(rawcoding::valueOf<E>(raw));
    return values;
}

}  // namespace vistrel
