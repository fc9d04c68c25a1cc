#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace fundrel {

// An error as the error tracker and analytics see it: a domain, a code within it, details, and
// a readable description.
struct Error {
    std::string domain;
    std::int64_t code = 0;
    std::map<std::string, std::string> userInfo;
    std::string description;

    friend bool operator==(const Error&, const Error&) = default;
};

}  // namespace fundrel

template <>
struct std::hash<fundrel::Error> {
    std::size_t operator()(const fundrel::Error& error) const noexcept {
        std::size_t seed = 0;
        auto mix = [&seed](std::size_t value) {
            seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        std::hash<std::string> text;
        mix(text(error.domain));
        mix(std::hash<std::int64_t>()(error.code));
        for (const auto& [key, value] : error.userInfo) {
            mix(text(key));
            mix(text(value));
        }
        mix(text(error.description));
        return seed;
    }
};
