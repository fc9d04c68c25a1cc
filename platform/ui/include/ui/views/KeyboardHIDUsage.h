#pragma once

namespace ui {

// A key of the keyboard, named as a phone's hardware keyboard reports it. Only the keys the desktop
// host passes on to the application as presses are here.
enum class KeyboardHIDUsage { keyboardEscape };

}  // namespace ui
