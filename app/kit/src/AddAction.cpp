#include "kit/AddAction.h"

#include <memory>

namespace vistrel {

reactive::AnyCancellable addAction(ui::Control& control, ui::ControlEvents events,
                                   std::function<void()> closure) {
    auto holder = std::make_shared<TargetAction>(std::move(closure));
    // The control's action table keeps the holder: it goes with the control or the handle.
    return control.addAction(events, [holder](ui::Control&, const ui::Event*) { holder->invoke(); });
}

}  // namespace vistrel
