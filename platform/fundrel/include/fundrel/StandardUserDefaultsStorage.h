/*
 * Maps each C++ value type, at compile time, to one typed getter and setter of a shared
 * foundation::UserDefaults, so a Published property can read and write a key without knowing the
 * store's API. read and write each pick a branch with if constexpr in the same order: bool, other
 * integral types, floating point, std::string, then foundation::Data. Any other type fails to
 * compile. Whole numbers are stored as std::int64_t, and read checks their range with fits before
 * narrowing.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/Data.h"
#include "foundation/UserDefaults.h"
#include "reactive/AnyPublisher.h"

namespace fundrel {

// Keeps plain values (bool, whole numbers, floating-point numbers, text, bytes) as they are under
// a key of a user-defaults store. A stored value of another kind, or a whole number out of the
// property's range, reads as absent.
class StandardUserDefaultsStorage {
public:
    explicit StandardUserDefaultsStorage(
        std::shared_ptr<foundation::UserDefaults> defaults = foundation::UserDefaults::standard())
        : defaults_(std::move(defaults)) {}

    template <class T>
    std::optional<T> read(std::string_view key) const {
        // bool is tested first because std::integral<bool> holds, so without this branch a bool
        // would be stored and read as a whole number.
        if constexpr (std::same_as<T, bool>) {
            return defaults_->getBool(key);
        } else if constexpr (std::integral<T>) {
            auto value = defaults_->getInteger(key);
            // Example: a stored 300 read as std::int8_t fails fits because the maximum is 127, so
            // the caller gets nullopt and keeps its default instead of a wrapped value.
            if (!value || !fits<T>(*value)) return std::nullopt;
            return static_cast<T>(*value);
        } else if constexpr (std::floating_point<T>) {
            auto value = defaults_->getDouble(key);
            if (!value) return std::nullopt;
            return static_cast<T>(*value);
        } else if constexpr (std::same_as<T, std::string>) {
            return defaults_->getString(key);
        } else {
            static_assert(std::same_as<T, foundation::Data>,
                          "not a plain value; use DataUserDefaultsStorage");
            return defaults_->getData(key);
        }
    }

    template <class T>
    void write(std::string_view key, const T& value) const {
        if constexpr (std::same_as<T, bool>) {
            defaults_->setBool(key, value);
        } else if constexpr (std::integral<T>) {
            // Stops std::uint64_t and other 64-bit unsigned types at compile time, because values
            // above the int64 maximum would turn negative in the cast below; narrower unsigned
            // types always fit.
            static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>,
                          "64-bit unsigned values do not fit the store");
            defaults_->setInteger(key, static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            defaults_->setDouble(key, static_cast<double>(value));
        } else if constexpr (std::same_as<T, std::string>) {
            defaults_->setString(key, value);
        } else {
            static_assert(std::same_as<T, foundation::Data>,
                          "not a plain value; use DataUserDefaultsStorage");
            defaults_->setData(key, value);
        }
    }

    // The keys another process changed, on the main queue (UserDefaults::outsideChanges).
    reactive::AnyPublisher<std::vector<std::string>> outsideChanges() const {
        return defaults_->outsideChanges();
    }

private:
    template <class T>
    static bool fits(std::int64_t value) {
        if constexpr (std::is_signed_v<T>) {
            return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
        } else {
            // The sign test comes before the cast, because casting -1 to uint64_t gives the
            // largest unsigned value, which would pass the comparison for a 64-bit unsigned T.
            return value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<T>::max();
        }
    }

    std::shared_ptr<foundation::UserDefaults> defaults_;
};

}  // namespace fundrel
