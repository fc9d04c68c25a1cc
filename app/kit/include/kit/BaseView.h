#pragma once

#include "kit/LaidoutBounds.h"
#include "ui/views/Make.h"
#include "ui/views/View.h"

namespace vistrel {

// The base of the application's custom views: builds itself once in setup(), right after
// construction, and remembers the bounds of its last real layout. Made only with ui::make<T>(),
// so that setup() reaches the subclass: every constructor takes the key that ui::make hands out.
class BaseView : public ui::View {
public:
    explicit BaseView(ui::MakeKey, const ui::Rect& frame = {}) : ui::View(frame) {}

    // Runs setup() once; ui::make<T>() calls it.
    void didConstruct() override;

    virtual ui::Rect laidoutBounds() const { return laidout_.value(); }

protected:
    void layoutSubviews() override;
    // Builds the subviews and constraints; empty here.
    virtual void setup() {}
    virtual void setLaidoutBounds(const ui::Rect& bounds) { laidout_.set(bounds); }

private:
    LaidoutBounds laidout_;
    bool setUp_ = false;
};

}  // namespace vistrel
