#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Data.h"
#include "foundation/UserDefaults.h"
#include "reactive/AnyPublisher.h"

namespace fundrel {

// Keeps a structured value as encoded bytes under a key of a user-defaults store, through the
// value's own encode and decode functions. Bytes that do not decode (decode gives nothing or
// throws) read as absent.
template <class T>
class DataUserDefaultsStorage {
public:
    using Encode = std::function<foundation::Data(const T&)>;
    using Decode = std::function<std::optional<T>(const foundation::Data&)>;

    DataUserDefaultsStorage(
        Encode encode, Decode decode,
        std::shared_ptr<foundation::UserDefaults> defaults = foundation::UserDefaults::standard())
        : encode_(std::move(encode)), decode_(std::move(decode)), defaults_(std::move(defaults)) {}

    template <class U = T>
    requires std::same_as<U, T> std::optional<T> read(std::string_view key)
    const {
        auto bytes = defaults_->getData(key);
        if (!bytes) return std::nullopt;
        try {
            return decode_(*bytes);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    void write(std::string_view key, const T& value) const { defaults_->setData(key, encode_(value)); }

    // The keys another process changed, on the main queue (UserDefaults::outsideChanges).
    reactive::AnyPublisher<std::vector<std::string>> outsideChanges() const {
        return defaults_->outsideChanges();
    }

private:
    Encode encode_;
    Decode decode_;
    std::shared_ptr<foundation::UserDefaults> defaults_;
};

}  // namespace fundrel
