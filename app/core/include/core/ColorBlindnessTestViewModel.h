#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ColorBlindnessTestResult.h"
#include "core/IshiharaItem.h"
#include "fundrel/Percent.h"
#include "reactive/Published.h"

namespace vistrel {

// One run of the colour test, with both eyes open: one blank plate and distinct colour plates in
// random order, as many as the "color blindness tests" tweak says (at most 27).
class ColorBlindnessTestViewModel {
public:
    ColorBlindnessTestViewModel();
    // A run of `plateCount` plates (at most 27); a count of 0 gives a run that is over at once.
    explicit ColorBlindnessTestViewModel(int plateCount);

    // The chosen option's text, "" for "Nothing". Returns whether it was the plate's figure.
    bool answer(std::string_view value);

    const std::vector<IshiharaItem> items;  // the run, fixed at construction
    reactive::Published<int> currentIndex{0};
    reactive::Published<std::optional<IshiharaItem>> currentItem{std::nullopt};
    reactive::Published<std::vector<std::string>> currentOptions{{}};
    reactive::Published<ColorBlindnessTestResult> result;
    reactive::Published<fundrel::Percent> progress{fundrel::Percent::zero()};

    static constexpr int optionsPerPlate = 4;
    // The plates of a run of `count`: the blank plate among min(count, 27) plates.
    static std::vector<IshiharaItem> makeRun(int count);

private:
    void updateCurrentItem();
};

}  // namespace vistrel
