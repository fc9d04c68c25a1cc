#pragma once

#include <functional>

#include "kit/TargetAction.h"
#include "reactive/AnyCancellable.h"
#include "ui/controls/Control.h"

namespace vistrel {

// Runs `closure` for every one of `events` on `control`. Each call adds a new action, so one
// control can carry any number and the same closure added twice runs twice. The action lives as
// long as the control and the returned handle: cancelling or dropping the handle ends it, so
// whoever the action serves keeps the handle (a control's own press feedback, the control).
[[nodiscard]] reactive::AnyCancellable addAction(ui::Control& control, ui::ControlEvents events,
                                                 std::function<void()> closure);

}  // namespace vistrel
