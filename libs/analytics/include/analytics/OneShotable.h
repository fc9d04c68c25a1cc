#pragma once

namespace analytics {

// Something that is sent at most once per installation when it says so.
class OneShotable {
public:
    virtual bool isOneShot() const = 0;

protected:
    OneShotable() = default;
    OneShotable(const OneShotable&) = default;
    OneShotable& operator=(const OneShotable&) = default;
    ~OneShotable() = default;
};

}  // namespace analytics
