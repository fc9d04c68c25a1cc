/*
 * Combines several publishers into one tuple stream. It subscribes to each source in order and
 * keeps each source's latest value in its own optional slot. Every source value overwrites its
 * slot and triggers an emission attempt, which succeeds only once all slots are filled.
 */
#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "reactive/AnyPublisher.h"

namespace reactive {

// Emits the latest value of each source as a tuple, first once every source has produced a value,
// then on every value of any source. Finishes when all sources have finished.
template <class... Ts>
AnyPublisher<std::tuple<Ts...>> combineLatest(AnyPublisher<Ts>... sources) {
    using Tuple = std::tuple<Ts...>;
    return AnyPublisher<Tuple>([sources...](Subscriber<Tuple> down) {
        struct State {
            std::tuple<std::optional<Ts>...> latest;
            std::size_t finished = 0;
        };
        auto state = std::make_shared<State>();
        auto emit = [state, down] {
            // With numbers sending 1 and then 2 before words sends "a", nothing is emitted until
            // "a" arrives; then (2, "a") is emitted.
            bool ready = std::apply([](const auto&... v) { return (v.has_value() && ...); }, state->latest);
            if (ready) down(std::apply([](const auto&... v) { return Tuple(*v...); }, state->latest));
        };
        auto onFinish = [state, down] {
            if (++state->finished == sizeof...(Ts)) down.finish();
        };
        auto cancellables = std::make_shared<std::vector<AnyCancellable>>();
        // Capturing by reference works because the lambda is called at once below. Subscribing may
        // already emit, since a Published source delivers its current value during subscribe.
        auto subscribeEach = [&]<std::size_t... I>(std::index_sequence<I...>) {
            (cancellables->push_back(std::get<I>(std::tie(sources...))
                                         .subscribe(Subscriber<std::tuple_element_t<I, Tuple>>{
                                             [state, emit](const auto& value) {
                                                 std::get<I>(state->latest) = value;
                                                 emit();
                                             },
                                             onFinish})),
             ...);
        };
        subscribeEach(std::index_sequence_for<Ts...>{});
        // Clearing the vector destroys each AnyCancellable, which cancels that source's
        // subscription.
        return AnyCancellable([cancellables] { cancellables->clear(); });
    });
}

}  // namespace reactive
