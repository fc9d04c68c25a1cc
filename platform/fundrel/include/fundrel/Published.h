#pragma once

#include <optional>
#include <string>
#include <utility>

#include "reactive/Published.h"

namespace fundrel {

// A published property kept in user defaults: it starts from the value stored under `key` (the
// default `wrappedValue` when none can be read) and stores every assignment under `key` before
// its subscribers hear of it. `storage` is a StandardUserDefaultsStorage for plain values or a
// DataUserDefaultsStorage<T> for encoded ones.
template <class T>
class Published : public reactive::Published<T> {
public:
    template <class Storage>
    Published(T wrappedValue, std::string key, Storage storage)
        : reactive::Published<T>(initialValue(storage, key, std::move(wrappedValue)),
                                 [storage, key](const T& value) { storage.write(key, value); }) {}

    using reactive::Published<T>::operator=;

private:
    template <class Storage>
    static T initialValue(const Storage& storage, const std::string& key, T fallback) {
        std::optional<T> stored = storage.template read<T>(key);
        return stored ? std::move(*stored) : std::move(fallback);
    }
};

}  // namespace fundrel
