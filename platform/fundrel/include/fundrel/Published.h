#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "reactive/Published.h"

namespace fundrel {

// A published property kept in user defaults: it starts from the value stored under `key` (the
// default `wrappedValue` when none can be read) and stores every assignment under `key` before
// its subscribers hear of it. `storage` is a StandardUserDefaultsStorage for plain values or a
// DataUserDefaultsStorage<T> for encoded ones.
//
// When the store sees that another process changed the key, the property takes the stored value
// (the default when it was removed or cannot be read) on the main queue, and its subscribers hear
// of it as of an assignment; nothing is stored back. A change to the value it holds says nothing.
template <class T>
class Published : public reactive::Published<T> {
public:
    template <class Storage>
    Published(T wrappedValue, std::string key, Storage storage)
        : reactive::Published<T>(initialValue(storage, key, wrappedValue),
                                 [storage, key](const T& value) { storage.write(key, value); }) {
        outside_ = storage.outsideChanges().sink(
            [this, storage, key, fallback = std::move(wrappedValue)](const std::vector<std::string>& keys) {
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) return;
                std::optional<T> stored = storage.template read<T>(key);
                T value = stored ? std::move(*stored) : fallback;
                if (value == this->value()) return;
                this->receive(std::move(value));
            });
    }

    using reactive::Published<T>::operator=;

private:
    template <class Storage>
    static T initialValue(const Storage& storage, const std::string& key, const T& fallback) {
        std::optional<T> stored = storage.template read<T>(key);
        return stored ? std::move(*stored) : fallback;
    }

    // Runs on the main queue, where the property lives; ends with the property.
    reactive::AnyCancellable outside_;
};

}  // namespace fundrel
