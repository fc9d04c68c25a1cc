#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "analytics/Decimal.h"
#include "analytics/OneShotable.h"
#include "analytics/PriceLocale.h"
#include "analytics/PurchaseType.h"
#include "fundrel/Error.h"

namespace analytics {

// One analytics event, a value copied freely: a plain named event, a purchase, or an error. The
// order of the cases is part of the hash.
class AnalyticsEvent final : public OneShotable {
public:
    using PurchaseType = analytics::PurchaseType;
    using Params = std::map<std::string, std::string>;

    struct Plain {
        std::string name;
        Params params;
        bool unique = false;  // sent at most once per installation
        friend bool operator==(const Plain&, const Plain&) = default;
    };
    struct Purchase {
        std::string id;  // the product identifier
        std::optional<std::string> transactionId;
        Params params;
        Decimal price;
        PriceLocale locale;
        friend bool operator==(const Purchase&, const Purchase&) = default;
    };
    struct Failure {
        fundrel::Error error;
        friend bool operator==(const Failure&, const Failure&) = default;
    };

    static constexpr std::string_view kOneShotKeyPrefix = "disposable_event_";

    static AnalyticsEvent plain(std::string name, Params params = {}, bool unique = false);
    static AnalyticsEvent purchase(std::string id, std::optional<std::string> transactionId, Params params,
                                   Decimal price, PriceLocale locale);
    static AnalyticsEvent error(fundrel::Error error);

    // 0 plain, 1 purchase, 2 error.
    std::size_t caseIndex() const { return value_.index(); }
    const Plain* asPlain() const { return std::get_if<Plain>(&value_); }
    const Purchase* asPurchase() const { return std::get_if<Purchase>(&value_); }
    const Failure* asError() const { return std::get_if<Failure>(&value_); }

    // A plain event marked unique; purchases and errors never are.
    bool isOneShot() const override;
    // The user-defaults key that remembers a sent one-shot event: the prefix followed directly by the
    // name, unchanged. Only plain events have one.
    std::optional<std::string> oneShotKey() const;

    std::size_t hash() const;
    friend bool operator==(const AnalyticsEvent& a, const AnalyticsEvent& b) { return a.value_ == b.value_; }

private:
    using Value = std::variant<Plain, Purchase, Failure>;
    explicit AnalyticsEvent(Value value) : value_(std::move(value)) {}

    Value value_;
};

}  // namespace analytics

template <>
struct std::hash<analytics::AnalyticsEvent> {
    std::size_t operator()(const analytics::AnalyticsEvent& event) const { return event.hash(); }
};
