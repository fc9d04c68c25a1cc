/*
 * Lists every VisionTest case, and codes sets of tests as JSON arrays of raw values.
 */
#include "core/VisionTest.h"

#include "core/RawValueCoding.h"

namespace vistrel {

const std::array<VisionTest, 5>& allVisionTests() {
    static constexpr auto all = allCases<VisionTest>();
    return all;
}

std::string encodeVisionTests(const std::set<VisionTest>& tests) {
    return encodeRawValues(tests);
}

std::set<VisionTest> decodeVisionTests(std::string_view json) {
    auto values = decodeRawValues<VisionTest>(json);
    // Duplicate raw values in the text collapse into one set entry.
    return {values.begin(), values.end()};
}

}  // namespace vistrel
