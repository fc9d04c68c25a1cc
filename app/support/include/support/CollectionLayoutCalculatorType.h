/*
 * Describes a layout calculator as a plain value held in a variant: either an aspect-ratio grid or
 * fixed dimensions. The constructor is private, so the two factory functions are the only way to
 * build one. calculator() turns whichever alternative is stored into a new calculator object of
 * the matching kind.
 */
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "support/CollectionLayoutCalculator.h"

namespace vistrel {

// A description of a calculator, turned into one by calculator().
class CollectionLayoutCalculatorType {
public:
    struct Aspected {
        double ratio;
        int columns;
        double additionalSize;
    };
    struct Static {
        std::optional<double> width;
        std::optional<double> height;
    };

    static CollectionLayoutCalculatorType aspected(double ratio, int columns, double additionalSize) {
        return CollectionLayoutCalculatorType(Aspected{ratio, columns, additionalSize});
    }
    // An absent dimension is left open here and is filled from the workspace each time the
    // calculator measures.
    static CollectionLayoutCalculatorType staticSize(std::optional<double> width,
                                                     std::optional<double> height) {
        return CollectionLayoutCalculatorType(Static{width, height});
    }

    const std::variant<Aspected, Static>& value() const { return value_; }
    std::shared_ptr<const CollectionLayoutCalculator> calculator() const;

private:
    explicit CollectionLayoutCalculatorType(std::variant<Aspected, Static> value) : value_(value) {}

    std::variant<Aspected, Static> value_;
};

}  // namespace vistrel
