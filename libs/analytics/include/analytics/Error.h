#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace analytics {

// An error as the error recorder takes it: a domain, a code within it and descriptive entries.
// Two errors are equal when all three are.
struct Error {
    std::string domain;
    std::int64_t code = 0;
    std::map<std::string, std::string> userInfo;

    friend bool operator==(const Error&, const Error&) = default;
    std::size_t hash() const;
};

}  // namespace analytics
