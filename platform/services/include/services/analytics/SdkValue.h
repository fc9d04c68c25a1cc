#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace services {

// One argument value of an outside-SDK call, in the forms the analytics SDKs take.
using SdkValue =
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::map<std::string, std::string>>;

// A named argument; the order of a call's arguments is kept in the log.
struct SdkArgument {
    std::string name;
    SdkValue value;
};

}  // namespace services
