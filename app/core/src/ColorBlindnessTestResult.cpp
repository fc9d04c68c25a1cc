/*
 * Grades a color-blindness run from its total and correct counts, and stores the run as a JSON
 * object. Both the loss grade and the percent text come from fraction, so an empty run (total 0)
 * grades severe and shows 0%.
 */
#include "core/ColorBlindnessTestResult.h"

#include <nlohmann/json.hpp>

#include "GradeText.h"
#include "JsonFields.h"
#include "fundrel/Clamped.h"

namespace vistrel {

double ColorBlindnessTestResult::fraction() const {
    if (total <= 0) return 0;  // an empty run read nothing; 0 / 0 has no grade
    return fundrel::clamped(static_cast<double>(correct) / total, 0.0, 1.0);
}

VisionLoss ColorBlindnessTestResult::loss() const {
    double r = fraction();
    // Bands: 0.6 or less is severe, below 0.8 medium, below 0.9 slight. For example, 7 of 10 gives
    // 0.7, which is medium.
    if (r <= 0.6) return VisionLoss::severe;
    if (r < 0.8) return VisionLoss::medium;
    if (r < 0.9) return VisionLoss::slight;
    return VisionLoss::none;
}

std::string ColorBlindnessTestResult::valueText() const {
    return percentText(fraction());
}

std::string ColorBlindnessTestResult::encode() const {
    nlohmann::ordered_json json;
    // ordered_json keeps "total" before "correct" in the dumped text.
    json["total"] = total;
    json["correct"] = correct;
    return json.dump();
}

ColorBlindnessTestResult ColorBlindnessTestResult::decode(std::string_view text) {
    auto json = jsonfields::parseObject(text);
    // Throws DecodingError from jsonfields when either key is missing or its value is not an
    // integer in int range.
    return {jsonfields::intField(json, "total"), jsonfields::intField(json, "correct")};
}

}  // namespace vistrel
