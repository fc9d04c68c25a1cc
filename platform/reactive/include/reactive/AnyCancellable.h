#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace reactive {

class AnyCancellable;
using CancellableSet = std::vector<AnyCancellable>;

// Owns one subscription. Move-only; cancels when destroyed, so keeping it alive keeps the subscription.
class AnyCancellable {
public:
    AnyCancellable() = default;
    explicit AnyCancellable(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    AnyCancellable(const AnyCancellable&) = delete;
    AnyCancellable& operator=(const AnyCancellable&) = delete;
    AnyCancellable(AnyCancellable&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    AnyCancellable& operator=(AnyCancellable&& other) noexcept;
    ~AnyCancellable() { cancel(); }

    // Runs the cancel action once; later calls do nothing.
    void cancel();
    void store(CancellableSet& set) &&;
    explicit operator bool() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace reactive
