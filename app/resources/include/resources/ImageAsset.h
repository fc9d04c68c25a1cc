#pragma once

#include <string>

#include "ui/drawing/Image.h"

namespace vistrel {

// A named picture of the bundle: listed in images.list and drawn into images/ at build time.
struct ImageAsset {
    std::string name;

    // Looked up on every read, in the copy drawn for the main screen's scale. Template pictures come
    // back as templates (tinted where shown).
    // Stops the program when the bundle has no such picture.
    ui::Image image() const;

    friend bool operator==(const ImageAsset&, const ImageAsset&) = default;
};

}  // namespace vistrel
