#pragma once

#include <memory>
#include <vector>

namespace ui {

class Touch;
using TouchSet = std::vector<std::shared_ptr<Touch>>;

// A touch event: the touches that changed, at one time.
class Event {
public:
    Event(double timestamp, TouchSet touches) : timestamp_(timestamp), touches_(std::move(touches)) {}
    double timestamp() const { return timestamp_; }
    const TouchSet& allTouches() const { return touches_; }

private:
    double timestamp_;
    TouchSet touches_;
};

}  // namespace ui
