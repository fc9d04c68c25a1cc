/*
 * Asks the store for a review only while the askToRate tweak is on and a scene is in the
 * foreground.
 */
#include "scenes/vision/exam/base/RequestReviewIfNeeded.h"

#include "core/Tweaks.h"
#include "fundrel_ui/ForegroundScene.h"
#include "services/storereview/StoreReview.h"

namespace vistrel {

void requestReviewIfNeeded() {
    if (!Tweaks::value(Tweaks::askToRate())) return;
    if (!fundrel_ui::foregroundScene()) return;
    services::StoreReview::current()->requestReview();
}

}  // namespace vistrel
