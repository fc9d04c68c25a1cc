#pragma once

#include <functional>
#include <string>

namespace vistrel {

// Holds a closure as a control's action target. addAction() makes one per call and ties it to the
// control, so it lives as long as the control or until the handle addAction() returned ends it.
class TargetAction {
public:
    TargetAction(std::function<void()> closure, std::string key)
        : closure_(std::move(closure)), key_(std::move(key)) {}
    virtual ~TargetAction() = default;
    TargetAction(const TargetAction&) = delete;
    TargetAction& operator=(const TargetAction&) = delete;

    // The action: runs the closure.
    virtual void invoke() {
        if (closure_) closure_();
    }

    // The key it is tied to its control under: "[" decimal digits "]".
    const std::string& key() const { return key_; }

private:
    std::function<void()> closure_;
    std::string key_;
};

}  // namespace vistrel
