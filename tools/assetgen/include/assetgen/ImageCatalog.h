#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "assetgen/Canvas.h"

namespace assetgen {

using Painter = std::function<void(const Canvas&)>;

// The painter of every picture the application loads by name. A name without a painter yields an
// empty function: the generator refuses an image list that asks for a picture it cannot draw.
Painter painterFor(std::string_view name);

}  // namespace assetgen
