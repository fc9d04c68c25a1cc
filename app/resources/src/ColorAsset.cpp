#include "resources/ColorAsset.h"

#include "ColorCatalog.h"
#include "core/FatalError.h"
#include "resources/BundleToken.h"

namespace vistrel {

ui::Color ColorAsset::color() const {
    std::call_once(loaded_, [this] {
        const auto bundle = BundleToken::bundle();
        // Found through the bundle, never from the current folder when there is no bundle.
        const auto file = bundle.url("colors.json").value_or(bundle.resourcePath() / "colors.json");
        const auto catalog = bundle.resourcePath().empty() ? ColorCatalog{} : ColorCatalog::load(file);
        const auto color = catalog.color(name_);
        if (!color)
            fatalError("Unable to load color asset named " + name_ + ". " + catalog.whyNoColor(name_));
        color_ = *color;
    });
    return color_;
}

}  // namespace vistrel
