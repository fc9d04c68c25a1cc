#pragma once

#include <stdexcept>
#include <string>

namespace vistrel {

// Stored or received data that does not decode into the expected value (data corrupted).
class DecodingError : public std::runtime_error {
public:
    explicit DecodingError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vistrel
