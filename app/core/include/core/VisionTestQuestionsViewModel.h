#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Eye.h"
#include "core/VisionTestQuestion.h"
#include "core/VisionTestQuestionsResult.h"
#include "fundrel/Percent.h"
#include "reactive/Published.h"

namespace vistrel {

// One run of a question test: the questions for the left eye, then the same for the right eye.
class VisionTestQuestionsViewModel {
public:
    explicit VisionTestQuestionsViewModel(std::vector<VisionTestQuestion> questions);

    // The chosen option's text. Returns whether it was the right answer.
    bool answer(std::string_view value);
    void start(Eye eye);

    const std::vector<VisionTestQuestion> questions;
    reactive::Published<int> questionIndex{0};
    reactive::Published<std::optional<VisionTestQuestion>> question{std::nullopt};
    reactive::Published<Eye> eye{Eye::left};
    reactive::Published<fundrel::Percent> progress{fundrel::Percent::zero()};
    reactive::Published<VisionTestQuestionsResult> result;

private:
    void updateQuestion();
};

}  // namespace vistrel
