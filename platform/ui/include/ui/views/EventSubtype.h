#pragma once

namespace ui {

// What a motion event stands for. The desktop has no motion sensor: the host turns a key chord
// into the shake.
enum class EventSubtype { motionShake };

}  // namespace ui
