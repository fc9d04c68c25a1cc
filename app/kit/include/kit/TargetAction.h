#pragma once

#include <functional>
#include <utility>

namespace vistrel {

// Holds a closure as a control's action target. addAction() makes one per call and ties it to the
// control, so it lives as long as the control or until the handle addAction() returned ends it.
class TargetAction {
public:
    explicit TargetAction(std::function<void()> closure) : closure_(std::move(closure)) {}
    virtual ~TargetAction() = default;
    TargetAction(const TargetAction&) = delete;
    TargetAction& operator=(const TargetAction&) = delete;

    // The action: runs the closure.
    virtual void invoke() {
        if (closure_) closure_();
    }

private:
    std::function<void()> closure_;
};

}  // namespace vistrel
