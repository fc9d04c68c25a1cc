/*
 * Gives a view's layer a fully opaque shadow of the given color and blur radius, offset only
 * vertically by offsetY.
 */
#include "kit/ApplyShadow.h"

namespace vistrel {

void applyShadow(ui::View& view, ui::Color color, double radius, double offsetY) {
    auto& layer = view.layer();
    layer.setShadowOpacity(1.0);
    layer.setShadowColor(color);
    layer.setShadowOffset({0, offsetY});
    layer.setShadowRadius(radius);
}

}  // namespace vistrel
