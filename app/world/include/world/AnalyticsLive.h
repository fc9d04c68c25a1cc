#pragma once

#include <memory>

#include "analytics/Analytics.h"

namespace vistrel {

// Analytics.live: over the standard user-defaults store, with the drains in this order: Firebase,
// Facebook (purchases not tracked), Tenjin (purchases with their transaction, conversion value 1),
// Yandex Mobile Metrica, trace. Built on first use, kept for the process.
const std::shared_ptr<analytics::Analytics>& liveAnalytics();

}  // namespace vistrel
