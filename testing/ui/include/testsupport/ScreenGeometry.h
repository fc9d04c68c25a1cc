#pragma once

#include "ui/geometry/Rect.h"
#include "ui/hosts/DeviceProfile.h"
#include "ui/views/View.h"

namespace testsupport {

// The phone profile of the screen tests: 390 x 844 at scale 3, safe-area insets 47 at the top and
// 34 at the bottom.
inline ui::DeviceProfile phoneProfile() {
    return ui::DeviceProfile::phone();
}

// A view's frame in window coordinates.
inline ui::Rect windowFrame(const ui::View& view) {
    return view.convert(view.bounds(), nullptr);
}

}  // namespace testsupport
