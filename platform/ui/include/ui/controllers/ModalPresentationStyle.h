#pragma once

namespace ui {

// How a presented controller covers its presenter; values as the toolkit's.
enum class ModalPresentationStyle {
    fullScreen = 0,      // the presenter's view leaves the window once the presented one covers it
    overFullScreen = 5,  // the presenter stays in the window, visible under the presented view
};

}  // namespace ui
