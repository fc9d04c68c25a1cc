/*
 * Declares the engine through which the shared test frame runs a yes/no question test over a
 * VisionTestQuestionsViewModel, one eye after the other. The frame reads the right answer, passes
 * each answer, and follows progress and the eye through it.
 */
#pragma once

#include <memory>

#include "core/VisionTestQuestionsViewModel.h"
#include "scenes/vision/exam/base/VisionTestEngine.h"

namespace vistrel {

// The frame's view of a question test (visual field or astigmatism), eye by eye.
class VisionTestQuestionsEngine final : public VisionTestEngine {
public:
    // The caller names the test because one engine type serves both question tests.
    VisionTestQuestionsEngine(VisionTest test, std::shared_ptr<VisionTestQuestionsViewModel> viewModel)
        : test_(test), viewModel_(std::move(viewModel)) {}

    VisionTest test() const override;
    std::optional<std::string> rightAnswer() const override;
    void answer(std::string_view value) override;
    bool isFinished() const override;
    reactive::AnyPublisher<fundrel::Percent> progressPublisher() const override;
    std::optional<Eye> eye() const override;
    std::optional<reactive::AnyPublisher<Eye>> eyePublisher() const override;
    // restoresAnsweredCard keeps the base default, so the answered card turns back to sky.
    VisionTestGrade grade() const override;

private:
    VisionTest test_;
    std::shared_ptr<VisionTestQuestionsViewModel> viewModel_;
};

}  // namespace vistrel
