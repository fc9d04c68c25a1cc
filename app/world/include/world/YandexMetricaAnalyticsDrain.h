#pragma once

#include "analytics/AnalyticsDrain.h"

namespace vistrel {

// The application's own drain: plain events to Yandex Mobile Metrica, by name with their
// parameters. Purchases and errors are not its business; the one-shot filter ran before it.
class YandexMetricaAnalyticsDrain final : public analytics::AnalyticsDrain {
public:
    void log(const analytics::AnalyticsEvent& event) override;
};

}  // namespace vistrel
