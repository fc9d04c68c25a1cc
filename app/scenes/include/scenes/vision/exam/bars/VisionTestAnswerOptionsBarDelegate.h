#pragma once

#include <memory>
#include <string>

namespace vistrel {

class VisionTestAnswerOptionsBar;
class VisionTestOptionButton;

// Told which card the user chose: the bar, the card's value (empty for "Nothing") and the card.
class VisionTestAnswerOptionsBarDelegate {
public:
    virtual ~VisionTestAnswerOptionsBarDelegate() = default;
    virtual void answerOptionsBar(VisionTestAnswerOptionsBar& bar, const std::string& value,
                                  const std::shared_ptr<VisionTestOptionButton>& button) = 0;
};

}  // namespace vistrel
