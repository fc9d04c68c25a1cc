/*
 * Records the control's bounds in its laidout_ tracker after each layout pass.
 */
#include "kit/BaseControl.h"

namespace vistrel {

void BaseControl::layoutSubviews() {
    ui::Control::layoutSubviews();
    laidout_.update(bounds());
}

}  // namespace vistrel
