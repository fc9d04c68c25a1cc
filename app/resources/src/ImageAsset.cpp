#include "resources/ImageAsset.h"

#include "ImageCatalog.h"
#include "core/FatalError.h"
#include "resources/BundleToken.h"
#include "ui/views/Screen.h"

namespace vistrel {

ui::Image ImageAsset::image() const {
    const auto folder = BundleToken::bundle().resourcePath();
    const auto entry = ImageCatalog::of(folder).entry(name);
    // Only listed names are looked up: a name is never turned into a path on its own.
    // The copy drawn for the screen's scale: a larger one would cost its pixels in memory and be
    // shrunk each time it is shown.
    ui::Image image =
        entry ? ui::Image::named(name, folder / "images", ui::Screen::main()->scale()) : ui::Image{};
    if (!image) fatalError("Unable to load image asset named " + name + ".");
    return entry->isTemplate ? image.withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : image;
}

}  // namespace vistrel
