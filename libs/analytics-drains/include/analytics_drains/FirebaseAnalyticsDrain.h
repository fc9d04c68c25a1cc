#pragma once

#include "analytics/AnalyticsDrain.h"

namespace analytics {

// Plain events to Firebase Analytics, with every space in the name, the parameter keys and the
// parameter values turned into "_"; errors to Crashlytics; purchases nowhere.
class FirebaseAnalyticsDrain final : public AnalyticsDrain {
public:
    FirebaseAnalyticsDrain() = default;
    void log(const AnalyticsEvent& event) override;
};

}  // namespace analytics
