#pragma once

namespace vistrel {

// A control that shrinks while pressed. What a reader learns through it: how far it shrinks, how
// long the shrinking takes, and whether it is pressed now.
class Pressable {
public:
    virtual ~Pressable() = default;
    // The uniform scale while pressed.
    virtual double pressScale() const = 0;
    // Seconds the scale takes to change either way.
    virtual double pressDuration() const = 0;
    virtual bool isPressed() const = 0;
};

}  // namespace vistrel
