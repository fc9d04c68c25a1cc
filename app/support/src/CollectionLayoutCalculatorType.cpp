/*
 * Each call builds a new calculator from the stored description. The Aspected alternative becomes
 * an AspectedCollectionLayoutCalculator, which checks its column count when constructed; the only
 * other alternative is Static.
 */
#include "support/CollectionLayoutCalculatorType.h"

#include "support/RatioCollectionLayoutCalculator.h"
#include "support/StaticCollectionLayoutCalculator.h"

namespace vistrel {

std::shared_ptr<const CollectionLayoutCalculator> CollectionLayoutCalculatorType::calculator() const {
    if (const auto* aspected = std::get_if<Aspected>(&value_)) {
        return std::make_shared<AspectedCollectionLayoutCalculator>(aspected->ratio, aspected->columns,
                                                                    aspected->additionalSize);
    }
    const auto& fixed = std::get<Static>(value_);
    return std::make_shared<StaticCollectionLayoutCalculator>(fixed.width, fixed.height);
}

}  // namespace vistrel
