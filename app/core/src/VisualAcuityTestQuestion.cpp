/*
 * Defines the acuity levels the test steps through, and sizes a letter for a given acuity and
 * distance. The size is 8.73 mm at acuity 1 and 20 feet, and scales with distance and with the
 * inverse of acuity. pointSize turns that size into screen points using the current ScreenDensity.
 * random builds a question with one right letter among distinct optotype letters.
 */
#include "core/VisualAcuityTestQuestion.h"

#include "core/Letters.h"
#include "core/RandomSource.h"
#include "core/ScreenDensity.h"
#include "fundrel/Assertions.h"
#include "fundrel/OptionalTypeError.h"

namespace vistrel {

const std::array<double, 11>& VisualAcuityTestQuestion::acuityLevels() {
    static constexpr std::array<double, 11> levels{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.5};
    return levels;
}

const Length& VisualAcuityTestQuestion::standardDistance() {
    static constexpr Length distance{20, foundation::UnitLength::feet()};
    return distance;
}

const Length& VisualAcuityTestQuestion::standardLetterSize() {
    static constexpr Length size{8.73, foundation::UnitLength::millimeters()};
    return size;
}

VisualAcuityTestQuestion VisualAcuityTestQuestion::random(int wrongOptions, double acuity) {
    // Draws wrongOptions + 1 distinct letters, and the right letter is picked from among them.
    auto options = randomDistinctCharacters(optotypeLetters(), wrongOptions + 1);
    auto letter = fundrel::forceUnwrap(RandomSource::randomElement(options));
    return {std::move(letter), acuity, std::move(options)};
}

Length VisualAcuityTestQuestion::opticalSize(double acuity, Length distance) {
    // The negated test also catches NaN. After the assertion hook, the standard size is returned.
    if (!(acuity > 0 && distance.value > 0)) {
        fundrel::assertionWrapperFailure("optical size should vary from 0.1 to 1.0");
        return standardLetterSize();
    }
    const auto& standard = standardDistance();
    // For example, at 10 feet and acuity 0.5 the ratio is 0.5, giving 8.73 × 0.5 × 2 = 8.73 mm.
    double ratio = distance.converted(standard.unit).value / standard.value;
    return standardLetterSize() * ratio * (1 / acuity);
}

double VisualAcuityTestQuestion::pointSize(double acuity, Length distance) {
    double inches = opticalSize(acuity, distance).converted(foundation::UnitLength::inches()).value;
    auto screen = ScreenDensity::current();
    // Dividing pixels per inch by the scale gives points: 0.5 inch at 326 ppi and scale 2 is 81.5.
    return inches * screen.pixelsPerInch / screen.scale;
}

}  // namespace vistrel
