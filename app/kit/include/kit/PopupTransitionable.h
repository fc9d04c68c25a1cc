#pragma once

#include <memory>

#include "ui/views/View.h"

namespace vistrel {

// What the popup transition needs of the controller it shows or hides.
class PopupTransitionable {
public:
    virtual ~PopupTransitionable() = default;
    // Whether the transition plays its whoosh.
    virtual bool playsTransitionSound() const = 0;
    // The view that is scaled: the card's container.
    virtual std::shared_ptr<ui::View> workspace() const = 0;
    // The view that is faded: the controller's root view.
    virtual const std::shared_ptr<ui::View>& view() = 0;
};

}  // namespace vistrel
