#pragma once

#include "kit/LaidoutBounds.h"
#include "ui/controls/Control.h"

namespace vistrel {

// A control with the layout bookkeeping of BaseView and no setup hook.
class BaseControl : public ui::Control {
public:
    explicit BaseControl(const ui::Rect& frame = {}) : ui::Control(frame) {}

    virtual ui::Rect laidoutBounds() const { return laidout_.value(); }

protected:
    void layoutSubviews() override;
    virtual void setLaidoutBounds(const ui::Rect& bounds) { laidout_.set(bounds); }

private:
    LaidoutBounds laidout_;
};

}  // namespace vistrel
