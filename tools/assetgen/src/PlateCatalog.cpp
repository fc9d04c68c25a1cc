/*
 * Turns an image name into the settings for one colour plate, or into nothing when the name is not
 * a plate. A name like "ishihara_13" gives the figure "13", and a name like "ishihara-empty-2"
 * gives a blank plate with no figure. The hash of the whole name seeds both the choice of palette
 * and the plate's randomness, so each name always yields the same plate.
 */
#include "assetgen/PlateCatalog.h"

#include <string>

#include "assetgen/Random.h"

namespace assetgen {

std::optional<ColorPlate::Spec> plateSpec(std::string_view name, int sizePixels) {
    constexpr std::string_view figurePrefix = "ishihara_";
    constexpr std::string_view blankPrefix = "ishihara-empty-";
    std::string figure;
    // The length check rejects the bare prefix, so "ishihara_" with nothing after it is not a
    // plate.
    if (name.starts_with(figurePrefix) && name.size() > figurePrefix.size()) {
        figure = std::string(name.substr(figurePrefix.size()));
    } else if (!(name.starts_with(blankPrefix) && name.size() > blankPrefix.size())) {
        return std::nullopt;
    }
    // Bits from 8 upward choose the palette and bits from 16 upward choose whether to swap it, so
    // the two choices do not move together.
    const std::uint64_t seed = Random::seedFor(name);
    // Two palettes, each either way round, spread over the plates by their seed.
    const PlatePalette& base =
        (seed >> 8) % 2 == 0 ? PlatePalette::apricotOnLeaf() : PlatePalette::salmonOnSage();
    // A remainder of 0 out of 3 swaps the palette, so about one plate in three uses the swapped
    // order.
    const PlatePalette palette = (seed >> 16) % 3 == 0 ? base.swapped() : base;
    return ColorPlate::Spec{figure, palette, seed, sizePixels};
}

}  // namespace assetgen
