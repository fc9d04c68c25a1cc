#pragma once

namespace ui {

// How an image view fits its image into its bounds.
enum class ContentMode {
    scaleToFill,      // stretched to the bounds
    scaleAspectFit,   // as large as fits whole, centred
    scaleAspectFill,  // as small as covers the bounds, centred (overflows unless clipped)
    center,           // natural size, centred
};

}  // namespace ui
