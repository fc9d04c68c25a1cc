#pragma once

#include "core/TweakStore.h"
#include "ui/views/Window.h"

namespace vistrel {

// The debug tweak library's window: an ordinary window for the application's screens that offers
// its tweak store to a tester on a gesture. The store this application makes is disabled (every
// tweak reads as its default), so there is nothing a tester could change and the gesture shows
// nothing; the window only takes it, so it goes no further.
class TweakWindow : public ui::Window {
public:
    enum class GestureType { shake };

    TweakWindow(const ui::Rect& frame, TweakStore& store, GestureType gesture)
        : ui::Window(frame), store_(store), gesture_(gesture) {}

    TweakStore& store() const { return store_; }
    GestureType gestureType() const { return gesture_; }

    void motionEnded(ui::EventSubtype motion) override;

private:
    TweakStore& store_;
    GestureType gesture_;
};

}  // namespace vistrel
