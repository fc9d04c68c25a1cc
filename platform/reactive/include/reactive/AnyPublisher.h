/*
 * Builds push-based streams from a subscribe function. Each operator copies its source publisher
 * into a new subscribe function, and subscribing to that function subscribes upstream with a
 * Subscriber wrapping the downstream one. Values travel down through the nested receive callbacks,
 * and every operator shown here forwards completion unchanged through the complete callbacks.
 * Per-subscription state, such as a deduplicator's last value or a drop counter, is created inside
 * the subscribe function, so two subscriptions to one operator never share it. The AnyCancellable
 * returned comes from the source's own subscribe call, or from receiveOn's wrapper around it.
 */
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "reactive/AnyCancellable.h"
#include "reactive/Scheduler.h"
#include "reactive/Subscriber.h"

namespace reactive {

// A type-erased stream of values of T. Operators return new publishers; every subscription gets
// its own operator state (the last value of removeDuplicates, the count of dropFirst).
template <class T>
class AnyPublisher {
public:
    using Output = T;
    using SubscribeFunction = std::function<AnyCancellable(Subscriber<T>)>;

    explicit AnyPublisher(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    // Each call runs the stored function again, so every subscriber gets its own run of the whole
    // operator chain.
    AnyCancellable subscribe(Subscriber<T> subscriber) const { return subscribe_(std::move(subscriber)); }

    // Leaves the completion empty; Subscriber::finish skips an empty callback, so a finished
    // stream is simply silent here.
    [[nodiscard]] AnyCancellable sink(std::function<void(const T&)> receive) const {
        return subscribe(Subscriber<T>{std::move(receive), nullptr});
    }
    // Completion comes first in the argument list and receive second, the reverse of the
    // Subscriber field order.
    [[nodiscard]] AnyCancellable sink(std::function<void()> completion,
                                      std::function<void(const T&)> receive) const {
        return subscribe(Subscriber<T>{std::move(receive), std::move(completion)});
    }

    // Writes each value into `member` of the object while it lives; holds the object weakly.
    template <class Object, class Member>
    [[nodiscard]] AnyCancellable assign(Member Object::*member, std::weak_ptr<Object> object) const {
        // Captures the weak_ptr rather than the object, so the subscription never keeps the target
        // alive; values arriving after the target is destroyed are dropped.
        return sink([member, object = std::move(object)](const T& value) {
            if (auto strong = object.lock()) (*strong).*member = value;
        });
    }

    // U is the decayed result of transform, so a transform returning a reference still yields a
    // publisher of values.
    template <class F>
    auto map(F transform) const {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        // Copying *this into the lambda keeps the source's subscribe function alive for as long as
        // the derived publisher exists.
        auto source = *this;
        return AnyPublisher<U>([source, transform](Subscriber<U> down) {
            return source.subscribe(Subscriber<T>{
                [down, transform](const T& value) { down(transform(value)); }, [down] { down.finish(); }});
        });
    }

    template <class F>
    AnyPublisher filter(F predicate) const {
        auto source = *this;
        return AnyPublisher([source, predicate](Subscriber<T> down) {
            return source.subscribe(Subscriber<T>{[down, predicate](const T& value) {
                                                      if (predicate(value)) down(value);
                                                  },
                                                  [down] { down.finish(); }});
        });
    }

    // `transform` returns std::optional<U>; empty results are dropped.
    template <class F>
    auto compactMap(F transform) const {
        using Optional = std::decay_t<std::invoke_result_t<F&, const T&>>;
        using U = typename Optional::value_type;
        auto source = *this;
        return AnyPublisher<U>([source, transform](Subscriber<U> down) {
            return source.subscribe(Subscriber<T>{[down, transform](const T& value) {
                                                      if (auto result = transform(value)) down(*result);
                                                  },
                                                  [down] { down.finish(); }});
        });
    }

    // Compares each value only with the last value passed on, not the last one received. With
    // equality by tens, 11, 15, 21, 29 gives 11 then 21: 15 is dropped and last stays 11.
    template <class Equal = std::equal_to<T>>
    AnyPublisher removeDuplicates(Equal equal = {}) const {
        auto source = *this;
        return AnyPublisher([source, equal](Subscriber<T> down) {
            // Created per subscription, so two subscribers of one deduplicated publisher never
            // share a last value.
            auto last = std::make_shared<std::optional<T>>();
            return source.subscribe(Subscriber<T>{[down, equal, last](const T& value) {
                                                      // An empty optional means nothing has passed yet, so
                                                      // the first value always goes through.
                                                      if (*last && equal(**last, value)) return;
                                                      *last = value;
                                                      down(value);
                                                  },
                                                  [down] { down.finish(); }});
        });
    }

    // With count 2, the counter goes 2, 1, 0 on the first two values, which are swallowed; every
    // value from the third on passes.
    AnyPublisher dropFirst(std::size_t count = 1) const {
        auto source = *this;
        return AnyPublisher([source, count](Subscriber<T> down) {
            // Held through a shared_ptr because the receive lambda is copied along with its
            // Subscriber, and all copies must count down the same number.
            auto remaining = std::make_shared<std::size_t>(count);
            return source.subscribe(Subscriber<T>{[down, remaining](const T& value) {
                                                      if (*remaining > 0) {
                                                          --*remaining;
                                                          return;
                                                      }
                                                      down(value);
                                                  },
                                                  [down] { down.finish(); }});
        });
    }

    // Delivers every value and the completion later on `scheduler`, never inline. Nothing arrives
    // after the subscription is cancelled.
    AnyPublisher receiveOn(std::shared_ptr<Scheduler> scheduler) const {
        auto source = *this;
        return AnyPublisher([source, scheduler](Subscriber<T> down) {
            // Shared by every scheduled block and the cancel action. It is cleared on cancel or
            // when the completion runs, so nothing is delivered after either.
            auto alive = std::make_shared<std::atomic<bool>>(true);
            // Held through a shared_ptr because AnyCancellable cannot be copied, and the cancel
            // lambda stored in std::function must be copyable.
            auto upstream = std::make_shared<AnyCancellable>(
                source.subscribe(Subscriber<T>{[down, scheduler, alive](const T& value) {
                                                   scheduler->schedule([down, alive, value] {
                                                       if (*alive) down(value);
                                                   });
                                               },
                                               [down, scheduler, alive] {
                                                   scheduler->schedule([down, alive] {
                                                       // exchange makes finish run at most once and never
                                                       // after cancellation; it also clears alive, so
                                                       // values still queued behind the completion are
                                                       // dropped.
                                                       if (alive->exchange(false)) down.finish();
                                                   });
                                               }}));
            // alive is cleared before cancelling upstream, so blocks already handed to the
            // scheduler do nothing when they run.
            return AnyCancellable([alive, upstream] {
                *alive = false;
                upstream->cancel();
            });
        });
    }

    // Returns a copy of itself, matching the eraseToAnyPublisher of the subject types.
    AnyPublisher eraseToAnyPublisher() const { return *this; }

private:
    // Set only by the constructor; every subscribe call and every operator goes through it.
    SubscribeFunction subscribe_;
};

}  // namespace reactive
