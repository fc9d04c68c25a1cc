#pragma once

#include "haptics/HapticSignal.h"

namespace haptics {

// A physical impact of the given weight.
class ImpactFeedbackGenerator {
public:
    explicit ImpactFeedbackGenerator(ImpactStyle style) : style_(style) {}

    ImpactStyle style() const { return style_; }
    void prepare();
    void impactOccurred();

private:
    ImpactStyle style_;
};

}  // namespace haptics
