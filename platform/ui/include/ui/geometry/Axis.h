#pragma once

namespace ui {

enum class Axis { horizontal, vertical };

}  // namespace ui
