/*
 * Gives the shadow an explicit rounded-rect outline that matches the view's bounds and the layer's
 * corner radius.
 */
#include "kit/UpdateShadowPath.h"

namespace vistrel {

void updateShadowPath(ui::View& view) {
    auto& layer = view.layer();
    layer.setShadowPath(ui::Path::roundedRect(view.bounds(), layer.cornerRadius()));
}

}  // namespace vistrel
