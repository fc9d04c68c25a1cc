#pragma once

#include <string>
#include <vector>

namespace vistrel {

// A colour plate: the name of its picture and the figure hidden in it ("" on a blank plate,
// whose right answer is "Nothing").
struct IshiharaItem {
    std::string asset;
    std::string answer;

    // The 27 plates "1" ... "9", "13" ... "92", "A" ... "T", pictures "ishihara_<answer>".
    static const std::vector<IshiharaItem>& plates();
    // The three plates without a figure, "ishihara-empty-1" ... "-3".
    static const std::vector<IshiharaItem>& blankPlates();

    // `count` distinct options other than the answer, in the order drawn: letters of the
    // alphabet without I and O for a letter plate, numbers 1 to 99 for every other plate.
    std::vector<std::string> wrongOptions(int count) const;

    friend bool operator==(const IshiharaItem&, const IshiharaItem&) = default;
};

}  // namespace vistrel
