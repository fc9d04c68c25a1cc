#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Eye.h"
#include "core/VisionLoss.h"

namespace vistrel {

// The right answers of each eye in a question test.
struct VisionTestQuestionsResult {
    int questionsCount = 0;             // questions per eye
    std::map<Eye, int> correctAnswers;  // an eye without an entry has 0

    // Never `slight`. A test without questions grades 0 %, `severe`.
    VisionLoss loss(Eye eye) const;
    std::string valueText(Eye eye) const;

    // A keyed record {"questionsCount": n, "correctAnswers": ["left", 2, "right", 1]}: the map, whose
    // key is no text, as one flat list of raw eye and count. Decoding throws DecodingError.
    std::string encode() const;
    static VisionTestQuestionsResult decode(std::string_view json);

    friend bool operator==(const VisionTestQuestionsResult&, const VisionTestQuestionsResult&) = default;

private:
    double fraction(Eye eye) const;
};

}  // namespace vistrel
