/*
 * Maps each purchase type to the fixed text it is stored and sent as, and back again. Both
 * directions scan one three-entry table, so they cannot disagree.
 */
#include "analytics/PurchaseType.h"

#include <array>
#include <utility>

namespace analytics {
namespace {

constexpr std::array<std::pair<PurchaseType, std::string_view>, 3> kRawValues{{
    {PurchaseType::subscription, "subscription"},
    {PurchaseType::consumable, "consumable"},
    {PurchaseType::nonConsumable, "nonConsumable"},
}};

}  // namespace

std::string_view rawValue(PurchaseType type) {
    for (const auto& [candidate, raw] : kRawValues)
        if (candidate == type) return raw;
    // Reached only for a value that is not in the table, such as an integer cast to the enum. It
    // gives an empty view.
    return {};
}

std::optional<PurchaseType> purchaseTypeFromRawValue(std::string_view raw) {
    for (const auto& [type, candidate] : kRawValues)
        if (candidate == raw) return type;
    return std::nullopt;
}

}  // namespace analytics
