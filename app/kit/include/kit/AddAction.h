#pragma once

#include <functional>
#include <string>

#include "kit/TargetAction.h"
#include "ui/controls/Control.h"

namespace vistrel {

// Runs `closure` for every one of `events` on `control`. Each call adds a new action, so one
// control can carry any number and the same closure added twice runs twice. The action lives as
// long as the control (which must be held in a shared_ptr) or until the token cancels it.
TargetAction::Token addAction(ui::Control& control, ui::ControlEvents events, std::function<void()> closure);

// A new key for tying an action to its control: "[" then a number from a process-wide counter
// (never negative, never repeated) then "]".
std::string makeActionKey();

}  // namespace vistrel
