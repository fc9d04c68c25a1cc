#pragma once

#include "ui/drawing/Font.h"

namespace vistrel {

// The one font factory of the screens. For an English interface (first preferred language "en",
// "en-US", ...; also when none is set) the application's face of exactly that weight; for any
// other language the system font. A weight without a face of its own (ultra-light, semibold,
// heavy) is a programming error: it is reported and the system font is used.
ui::Font appFont(double size, ui::FontWeight weight);

}  // namespace vistrel
