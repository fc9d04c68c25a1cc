/*
 * Maps a vision loss to its grade colour: grass for none or slight, citrus for medium and tomato
 * for severe.
 */
#include "scenes/vision/exam/base/VisionLossColor.h"

#include "resources/Asset.h"

namespace vistrel {

ui::Color visionLossColor(VisionLoss loss) {
    switch (loss) {
        case VisionLoss::none:
        case VisionLoss::slight:
            return Asset::grass().color();
        case VisionLoss::medium:
            return Asset::citrus().color();
        case VisionLoss::severe:
            return Asset::tomato().color();
    }
    // A value outside the listed cases also gets tomato.
    return Asset::tomato().color();
}

}  // namespace vistrel
