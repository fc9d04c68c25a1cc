/*
 * Runs a color-blindness test. The run of plates is built once, then stepped through one answer at
 * a time. answer counts right answers into result, advances currentIndex and calls
 * updateCurrentItem. updateCurrentItem publishes the current plate, its shuffled answer options
 * and the progress; past the end it clears the plate and options and shows full progress. The
 * total in result is the run's real length, which can be smaller than the requested count.
 */
#include "core/ColorBlindnessTestViewModel.h"

#include "core/RandomSource.h"
#include "core/Tweaks.h"

namespace vistrel {

std::vector<IshiharaItem> ColorBlindnessTestViewModel::makeRun(int count) {
    auto shuffled = IshiharaItem::plates();
    RandomSource::shuffle(shuffled);
    const auto& blanks = IshiharaItem::blankPlates();
    std::vector<IshiharaItem> run;
    for (int i = 0; i < count; ++i) {
        // The first slot gets a random blank plate. With count 10 the run is one blank plus
        // shuffled plates 1 to 9; whatever the count, it holds at most one blank plus 26 plates.
        if (i == 0) {
            run.push_back(blanks[RandomSource::uniformIndex(blanks.size())]);
        } else if (static_cast<std::size_t>(i) < shuffled.size()) {
            // The plate that shuffled to the front is left out: the blank plate takes its place.
            run.push_back(shuffled[static_cast<std::size_t>(i)]);
        } else {
            break;
        }
    }
    // The second shuffle moves the blank plate away from the first position.
    RandomSource::shuffle(run);
    return run;
}

ColorBlindnessTestViewModel::ColorBlindnessTestViewModel()
    : ColorBlindnessTestViewModel(Tweaks::value(Tweaks::colorBlindnessTests())) {}

// result's total reads items, so items must be declared before result. A count of 0 or less gives
// an empty run, which starts finished.
ColorBlindnessTestViewModel::ColorBlindnessTestViewModel(int plateCount)
    : items(makeRun(plateCount)), result(ColorBlindnessTestResult{static_cast<int>(items.size()), 0}) {
    updateCurrentItem();
}

bool ColorBlindnessTestViewModel::answer(std::string_view value) {
    const int count = static_cast<int>(items.size());
    if (currentIndex.value() >= count) return false;
    const bool right = currentItem.value() && currentItem.value()->answer == value;
    if (right) {
        auto counted = result.value();
        ++counted.correct;
        result = counted;
    }
    currentIndex = currentIndex.value() + 1;
    updateCurrentItem();
    return right;
}

void ColorBlindnessTestViewModel::updateCurrentItem() {
    const int index = currentIndex.value();
    const int count = static_cast<int>(items.size());
    if (index >= 0 && index < count) {
        const auto& item = items[static_cast<std::size_t>(index)];
        currentItem = item;
        // A blank plate has an empty answer, so all optionsPerPlate slots are wrong options, drawn
        // from numbers. Other plates get one fewer wrong option plus the answer.
        auto options = item.wrongOptions(item.answer.empty() ? optionsPerPlate : optionsPerPlate - 1);
        if (!item.answer.empty()) options.push_back(item.answer);
        RandomSource::shuffle(options);
        currentOptions = std::move(options);
        // At index 3 of 10 the bar shows 0.3. It reaches 1 only in the else branch, after the last
        // answer.
        progress = fundrel::Percent{static_cast<double>(index) / count};
    } else {
        currentItem = std::nullopt;
        currentOptions = std::vector<std::string>{};
        progress = fundrel::Percent{1};
    }
}

}  // namespace vistrel
