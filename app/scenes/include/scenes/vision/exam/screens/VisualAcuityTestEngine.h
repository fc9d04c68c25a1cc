/*
 * Declares the engine through which the shared test frame runs the acuity test over a
 * VisualAcuityTestViewModel, one eye after the other.
 */
#pragma once

#include <memory>

#include "core/VisualAcuityTestViewModel.h"
#include "scenes/vision/exam/base/VisionTestEngine.h"

namespace vistrel {

// The frame's view of the acuity test: letters ever smaller, eye by eye.
class VisualAcuityTestEngine final : public VisionTestEngine {
public:
    // Shares ownership of the view model, which is the engine's only state.
    explicit VisualAcuityTestEngine(std::shared_ptr<VisualAcuityTestViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}

    VisionTest test() const override;
    std::optional<std::string> rightAnswer() const override;
    void answer(std::string_view value) override;
    bool isFinished() const override;
    reactive::AnyPublisher<fundrel::Percent> progressPublisher() const override;
    std::optional<Eye> eye() const override;
    std::optional<reactive::AnyPublisher<Eye>> eyePublisher() const override;
    // restoresAnsweredCard keeps the base default, so the frame turns the answered card back to
    // sky after each answer.
    VisionTestGrade grade() const override;

private:
    std::shared_ptr<VisualAcuityTestViewModel> viewModel_;
};

}  // namespace vistrel
