#include "resources/ColorAsset.h"

#include "ColorCatalog.h"
#include "core/FatalError.h"
#include "resources/BundleToken.h"

namespace vistrel {

ui::Color ColorAsset::color() const {
    std::call_once(loaded_, [this] {
        const auto color =
            ColorCatalog::load(BundleToken::bundle().resourcePath() / "colors.json").color(name_);
        if (!color) fatalError("Unable to load color asset named " + name_ + ".");
        color_ = *color;
    });
    return color_;
}

}  // namespace vistrel
