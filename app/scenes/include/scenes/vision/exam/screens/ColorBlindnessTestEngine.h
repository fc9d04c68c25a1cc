#pragma once

#include <memory>

#include "core/ColorBlindnessTestViewModel.h"
#include "scenes/vision/exam/base/VisionTestEngine.h"

namespace vistrel {

// The frame's view of the colour test: one run of plates with both eyes open, graded once for
// both eyes. Each plate rebuilds the answer cards, so the answered card keeps its colour.
class ColorBlindnessTestEngine final : public VisionTestEngine {
public:
    explicit ColorBlindnessTestEngine(std::shared_ptr<ColorBlindnessTestViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}

    VisionTest test() const override { return VisionTest::colorBlindness; }
    std::optional<std::string> rightAnswer() const override;
    void answer(std::string_view value) override;
    bool isFinished() const override;
    reactive::AnyPublisher<fundrel::Percent> progressPublisher() const override;
    std::optional<Eye> eye() const override { return std::nullopt; }
    std::optional<reactive::AnyPublisher<Eye>> eyePublisher() const override { return std::nullopt; }
    VisionTestGrade grade() const override;
    bool restoresAnsweredCard() const override { return false; }

private:
    std::shared_ptr<ColorBlindnessTestViewModel> viewModel_;
};

}  // namespace vistrel
