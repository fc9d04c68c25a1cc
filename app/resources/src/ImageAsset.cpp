#include "resources/ImageAsset.h"

#include "ImageCatalog.h"
#include "core/FatalError.h"
#include "resources/BundleToken.h"
#include "ui/hosts/Screen.h"

namespace vistrel {

ui::Image ImageAsset::image() const {
    const auto folder = BundleToken::bundle().resourcePath();
    const auto& catalog = ImageCatalog::of(folder);
    const auto entry = catalog.entry(name);
    // What stops the program names the picture, as the platform's message does, then the file at
    // fault and what is wrong with it, for whoever has to mend the installation.
    const std::string unable = "Unable to load image asset named " + name + ". ";
    if (!entry) {
        if (!catalog.problem().empty()) fatalError(unable + catalog.problem());
        fatalError(unable + "It is not listed in " + (folder / "images.list").string());
    }
    // Only listed names are looked up: a name is never turned into a path on its own.
    // The copy drawn for the screen's scale: a larger one would cost its pixels in memory and be
    // shrunk each time it is shown.
    std::string failure;
    ui::Image image = ui::Image::named(name, folder / "images", ui::Screen::main()->scale(), &failure);
    if (!image) fatalError(unable + failure);
    return entry->isTemplate ? image.withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : image;
}

}  // namespace vistrel
