#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ContrastVisionTestQuestion.h"
#include "core/Eye.h"
#include "fundrel/Percent.h"
#include "reactive/Published.h"

namespace vistrel {

// One run of the contrast test: letters from 50 % down to 1 % opacity, asked for the left eye and
// then, the same letters again, for the right eye. Three mistake points end an eye.
class ContrastVisionTestViewModel {
public:
    // Draws as many levels as the "contrast vision tests" tweak says.
    ContrastVisionTestViewModel();
    // Draws `levelCount` levels; fewer than 2 give a run that is over at once.
    explicit ContrastVisionTestViewModel(int levelCount);

    // The chosen option's text, "" for "Nothing". Returns whether it was the letter shown.
    bool answer(std::string_view value);
    void start(Eye eye);
    void makeQuestions();
    void updateQuestion();

    reactive::Published<Eye> eye{Eye::left};
    reactive::Published<fundrel::Percent> progress{fundrel::Percent::zero()};
    reactive::Published<std::map<Eye, double>> result{{}};  // the opacity of the last right answer
    reactive::Published<std::vector<ContrastVisionTestQuestion>> questions{{}};  // visible to faint
    reactive::Published<std::optional<ContrastVisionTestQuestion>> question{std::nullopt};
    reactive::Published<int> questionIndex{0};
    reactive::Published<int> numberOfMistakes{0};

private:
    int levelCount_;
};

}  // namespace vistrel
