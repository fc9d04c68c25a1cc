/*
 * Turns an image name into the Painter that draws it. Names that plateSpec recognises become
 * colour plates, built at the canvas's pixel size and drawn with the canvas scale undone. All
 * other names are found in one static map that the four painter groups fill on first use. An
 * unknown name gives an empty Painter.
 */
#include "assetgen/ImageCatalog.h"

#include <cmath>

#include "Painters.h"
#include "assetgen/PlateCatalog.h"

namespace assetgen {

namespace {

const PainterMap& painters() {
    static const PainterMap map = [] {
        PainterMap m;
        // The groups run in this order, so a name registered by two groups keeps the painter from
        // the later group.
        addIconPainters(m);
        addPicturePainters(m);
        addComparisonPainters(m);
        addTestPicturePainters(m);
        return m;
    }();
    return map;
}

}  // namespace

Painter painterFor(std::string_view name) {
    if (plateSpec(name, 1)) {
        return [name = std::string(name)](const Canvas& canvas) {
            // The plate is built for the shorter side in device pixels, and drawing at 1 / scale
            // maps its pixel units back onto the canvas.
            const int pixels =
                static_cast<int>(std::lround(std::min(canvas.width, canvas.height) * canvas.scale));
            const ColorPlate plate =
                ColorPlate::make(*plateSpec(name, pixels), canvas.font("Inter-Bold.otf"));
            cairo_save(canvas.cr);
            cairo_scale(canvas.cr, 1 / canvas.scale, 1 / canvas.scale);
            plate.draw(canvas.cr);
            cairo_restore(canvas.cr);
        };
    }
    const auto found = painters().find(name);
    return found == painters().end() ? Painter{} : found->second;
}

}  // namespace assetgen
