#pragma once

namespace haptics {

// The light tick of a changing selection.
class SelectionFeedbackGenerator {
public:
    void prepare();
    void selectionChanged();
};

}  // namespace haptics
