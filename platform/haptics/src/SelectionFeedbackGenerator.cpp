/*
 * Sends a selection prepare or a selection-changed signal to the backend that is current at each
 * call, looked up anew every time.
 */
#include "haptics/SelectionFeedbackGenerator.h"

#include "haptics/HapticBackend.h"

namespace haptics {

void SelectionFeedbackGenerator::prepare() {
    HapticBackend::current()->perform(HapticSignal::selection(HapticSignal::Action::prepare));
}

void SelectionFeedbackGenerator::selectionChanged() {
    HapticBackend::current()->perform(HapticSignal::selection());
}

}  // namespace haptics
