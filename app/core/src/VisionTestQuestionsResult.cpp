/*
 * Grades a question test per eye from the shared question count and each eye's count of right
 * answers, and stores the result as JSON. fraction drives both the loss grade and the percent
 * text. correctAnswers is written as a flat array that alternates an eye's raw value and its
 * count. decode reads that array back in pairs and throws DecodingError on any bad shape.
 */
#include "core/VisionTestQuestionsResult.h"

#include <nlohmann/json.hpp>

#include "GradeText.h"
#include "JsonFields.h"
#include "core/DecodingError.h"
#include "core/RawValue.h"

namespace vistrel {

double VisionTestQuestionsResult::fraction(Eye eye) const {
    if (questionsCount <= 0) return 0;  // no question asked; 0 / 0 has no grade
    auto found = correctAnswers.find(eye);
    // An eye without an entry counts 0 right answers, so it grades severe.
    int correct = found == correctAnswers.end() ? 0 : found->second;
    return static_cast<double>(correct) / questionsCount;
}

VisionLoss VisionTestQuestionsResult::loss(Eye eye) const {
    double r = fraction(eye);
    // Bands: below 0.5 is severe, below 0.9 medium. For example, 1 of 2 gives 0.5, which is
    // medium.
    if (r < 0.5) return VisionLoss::severe;
    if (r < 0.9) return VisionLoss::medium;
    return VisionLoss::none;
}

std::string VisionTestQuestionsResult::valueText(Eye eye) const {
    return percentText(fraction(eye));
}

std::string VisionTestQuestionsResult::encode() const {
    auto pairs = nlohmann::json::array();
    // A left count of 2 adds the left eye's raw value followed by 2. The map's key order fixes the
    // order of the pairs.
    for (const auto& [eye, count] : correctAnswers) {
        pairs.push_back(rawValue(eye));
        pairs.push_back(count);
    }
    nlohmann::ordered_json json;
    json["questionsCount"] = questionsCount;
    json["correctAnswers"] = pairs;
    return json.dump();
}

VisionTestQuestionsResult VisionTestQuestionsResult::decode(std::string_view text) {
    auto json = jsonfields::parseObject(text);
    VisionTestQuestionsResult result;
    result.questionsCount = jsonfields::intField(json, "questionsCount");
    const auto& pairs = jsonfields::field(json, "correctAnswers");
    if (!pairs.is_array()) throw DecodingError("Expected to decode Array for correctAnswers.");
    // An odd length would leave the last eye without its count.
    if (pairs.size() % 2 != 0)
        throw DecodingError("Expected collection of key-value pairs; encountered odd-length array instead.");
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (!pairs[i].is_string()) throw DecodingError("Expected to decode String for an eye.");
        auto raw = pairs[i].get<std::string>();
        auto eye = fromRawValue<Eye>(raw);
        if (!eye) throw DecodingError("Cannot initialize Eye from invalid String value " + raw);
        // A repeated eye keeps the last count read.
        result.correctAnswers[*eye] = jsonfields::intValue(pairs[i + 1], "correctAnswers");
    }
    return result;
}

}  // namespace vistrel
