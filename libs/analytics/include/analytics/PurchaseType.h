#pragma once

#include <optional>
#include <string_view>

namespace analytics {

// The kind of an in-app purchase, stored and sent as its raw value.
enum class PurchaseType { subscription, consumable, nonConsumable };

std::string_view rawValue(PurchaseType type);
// Exact, case-sensitive; any other text gives no value.
std::optional<PurchaseType> purchaseTypeFromRawValue(std::string_view raw);

}  // namespace analytics
