#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace notifications {

// Awaits an operation that reports through a completion, on whatever thread the completion runs.
// A completion that runs before the awaiting coroutine has suspended lets it go on without
// suspending at all. The operation is started by `await_suspend` and given a function to call
// with the result (or with nothing, for `void`); an exception pointer passed instead is rethrown.
template <class Result>
class CompletionAwaiter {
    using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

public:
    struct Outcome {
        std::optional<Stored> value;
        std::exception_ptr error;
    };
    using Finish = std::function<void(Outcome)>;
    using Start = std::function<void(Finish)>;

    explicit CompletionAwaiter(Start start) : start_(std::move(start)) {}

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> handle) {
        auto state = state_;
        state->handle = handle;
        start_([state](Outcome outcome) {
            state->outcome = std::move(outcome);
            // Phase 1: finished before the coroutine suspended; 2: suspended, so resume it here.
            if (state->phase.exchange(1) == 2) state->handle.resume();
        });
        return state->phase.exchange(2) != 1;
    }

    Result await_resume() {
        if (state_->outcome.error) std::rethrow_exception(state_->outcome.error);
        if constexpr (!std::is_void_v<Result>) return std::move(*state_->outcome.value);
    }

private:
    struct State {
        std::atomic<int> phase = 0;
        std::coroutine_handle<> handle;
        Outcome outcome;
    };

    Start start_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace notifications
