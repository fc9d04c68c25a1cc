#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "core/Eye.h"
#include "core/VisualAcuityTestQuestion.h"
#include "fundrel/Percent.h"
#include "reactive/Published.h"

namespace vistrel {

// One run of the acuity test: each eye climbs the levels until it passes the last one or its
// mistake points exceed 2; the left eye's end switches the run to the right eye.
class VisualAcuityTestViewModel {
public:
    VisualAcuityTestViewModel();

    // The chosen option's text, "" for "Nothing". Returns whether it was the letter shown.
    bool answer(std::string_view value);
    void start(Eye eye);
    void updateQuestion();

    reactive::Published<Eye> eye{Eye::left};
    reactive::Published<fundrel::Percent> progress{fundrel::Percent::zero()};
    reactive::Published<std::map<Eye, double>> result{{}};  // the highest level passed per eye
    reactive::Published<int> numberOfMistakes{0};
    reactive::Published<int> currentAcuityCorrectAnswers{0};
    // 11 once every level is passed; the largest int once the eye ended on mistakes.
    reactive::Published<int> currentAcuityIndex{0};
    reactive::Published<std::optional<VisualAcuityTestQuestion>> currentQuestion{std::nullopt};

    static constexpr int wrongOptionsPerQuestion = 3;
    // Right answers needed to pass the level `acuity`.
    static int correctAnswersNeeded(double acuity);
};

}  // namespace vistrel
