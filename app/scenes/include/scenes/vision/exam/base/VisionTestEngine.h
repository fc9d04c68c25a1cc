#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Eye.h"
#include "core/VisionTest.h"
#include "fundrel/Percent.h"
#include "reactive/AnyPublisher.h"
#include "scenes/vision/exam/base/VisionTestGrade.h"

namespace vistrel {

// What the test screen frame needs of a test engine, whatever the test: the right answer to the
// item on screen, the answer itself, the end of the run, progress and eye, and the grade. Each
// test screen hands the frame one of these over its own engine, so the flow is written once.
class VisionTestEngine {
public:
    virtual ~VisionTestEngine() = default;

    // The test a finished run records.
    virtual VisionTest test() const = 0;
    // The text a chosen option must equal to be right; none while no item is on screen.
    virtual std::optional<std::string> rightAnswer() const = 0;
    // Gives the chosen value to the engine, which moves on and publishes what comes next.
    virtual void answer(std::string_view value) = 0;
    // Whether the run is over (after the last eye).
    virtual bool isFinished() const = 0;

    virtual reactive::AnyPublisher<fundrel::Percent> progressPublisher() const = 0;
    // The eye under test; none for a test run once with both eyes open.
    virtual std::optional<Eye> eye() const = 0;
    // Every eye the engine publishes, the current one first; none for a test run with both eyes open.
    virtual std::optional<reactive::AnyPublisher<Eye>> eyePublisher() const = 0;

    // The grade of the run so far.
    virtual VisionTestGrade grade() const = 0;
    // Whether the answered card turns back to "sky" once the answer went to the engine. A screen
    // whose next item rebuilds every card leaves the feedback colour where it is.
    virtual bool restoresAnsweredCard() const { return true; }
};

// The eye to cover while `eye` is tested.
constexpr Eye otherEye(Eye eye) {
    return eye == Eye::left ? Eye::right : Eye::left;
}

}  // namespace vistrel
