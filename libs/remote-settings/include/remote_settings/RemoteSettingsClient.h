#pragma once

#include <functional>
#include <utility>

#include "foundation/MainQueue.h"
#include "reactive/AnyPublisher.h"
#include "reactive/Just.h"

namespace remote_settings {

// The typed remote settings as three operations, so callers depend on the operations and not on
// the service behind them. Copies share that service.
template <class Value>
struct RemoteSettingsClient {
    std::function<Value()> value;
    std::function<void()> setup;
    std::function<reactive::AnyPublisher<Value>()> asPublisher;

    // Backed by the remote-configuration backend, starting from `defaultValue`. Defined in
    // FirebaseRemoteService.h, which the one place that builds the live client includes.
    static RemoteSettingsClient firebase(Value defaultValue);

    // Always `value`: setup does nothing; each subscriber gets the value once, on the main queue,
    // then the completion.
    static RemoteSettingsClient constant(Value value) {
        return RemoteSettingsClient{
            [value] { return value; },
            [] {},
            [value] { return reactive::Just(value).receiveOn(foundation::MainQueue::main()); },
        };
    }

    // One member of the current value, read afresh each time: client[&Settings::userCohort].
    template <class Member>
    Member operator[](Member Value::*member) const {
        return value().*member;
    }
};

}  // namespace remote_settings
