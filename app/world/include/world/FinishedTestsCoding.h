#pragma once

#include <optional>
#include <set>

#include "core/VisionTest.h"
#include "foundation/Data.h"

namespace vistrel {

// The stored form of the finished tests: the JSON array of their raw values.
//
// Reading is lenient on purpose. The record only grows, and the next finished test overwrites it
// whole; so a member that names no known test, or bytes damaged part way, must not cost the tests
// that can still be read. Readable members are kept, the rest dropped.
class FinishedTestsCoding {
public:
    static foundation::Data encode(const std::set<VisionTest>& tests);
    // Nothing when not even the start of an array can be read.
    static std::optional<std::set<VisionTest>> decode(const foundation::Data& bytes);
};

}  // namespace vistrel
