#pragma once

namespace ui::layout::strength {

// Weights of non-required constraints in the objective. A layout priority p in 1...999 maps to
// 10^(0.009 p), so each step of priority outweighs the one below by about 2 %, and the named levels
// (250, 500, 750) stand about 180 times apart: one constraint at 750 outweighs many at 500.
// Priority 1000 is required: never traded off, reported when it cannot hold.
double fromPriority(double priority);

inline constexpr double required = 1e9;
extern const double strong;  // priority 750
extern const double medium;  // priority 500
extern const double weak;    // priority 250

// Limits a strength to 0...required.
double clip(double strength);

}  // namespace ui::layout::strength
