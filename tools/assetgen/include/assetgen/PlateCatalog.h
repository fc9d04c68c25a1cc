#pragma once

#include <optional>
#include <string_view>

#include "assetgen/ColorPlate.h"

namespace assetgen {

// The make-up of a colour plate from its image name: "ishihara_13" shows 13, "ishihara-empty-2" is
// blank. Seed and palette follow from the name, so each plate is the same in every build. Any
// other name gives no value.
std::optional<ColorPlate::Spec> plateSpec(std::string_view name, int sizePixels);

}  // namespace assetgen
