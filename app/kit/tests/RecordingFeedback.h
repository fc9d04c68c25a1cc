#pragma once

#include <string>
#include <vector>

#include "kit/Feedback.h"

namespace vistrel {

// What the kit asked of the application's feedback, in order: "press", "popup in", "popup out".
class RecordingFeedback final : public Feedback {
public:
    void press() override { calls.push_back("press"); }
    void popupTransition(bool presenting) override { calls.push_back(presenting ? "popup in" : "popup out"); }

    std::vector<std::string> calls;
};

}  // namespace vistrel
