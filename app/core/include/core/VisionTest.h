#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "core/RawValue.h"

namespace vistrel {

// The five eye tests, in the order of the test list.
enum class VisionTest { colorBlindness, visualAcuity, contrastVision, visualField, astigmatism };

template <>
struct RawValueCases<VisionTest> {
    static constexpr std::array table{
        RawCase<VisionTest>{VisionTest::colorBlindness, "color-blindness"},
        RawCase<VisionTest>{VisionTest::visualAcuity, "visual-acuity"},
        RawCase<VisionTest>{VisionTest::contrastVision, "contrast-vision"},
        RawCase<VisionTest>{VisionTest::visualField, "visual-field"},
        RawCase<VisionTest>{VisionTest::astigmatism, "astigmatism"},
    };
};

// VisionTest.all: the five tests in declaration order.
const std::array<VisionTest, 5>& allVisionTests();

// The finished tests are stored as the JSON array of their raw values. Decoding throws
// DecodingError for malformed data or a raw value that names no test.
std::string encodeVisionTests(const std::set<VisionTest>& tests);
std::set<VisionTest> decodeVisionTests(std::string_view json);

}  // namespace vistrel
