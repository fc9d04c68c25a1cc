#include "world/YandexMetricaAnalyticsDrain.h"

#include "services/startup/StartupSdks.h"

namespace vistrel {

void YandexMetricaAnalyticsDrain::log(const analytics::AnalyticsEvent& event) {
    const auto* plain = event.asPlain();
    if (!plain) return;
    auto metrica = services::StartupSdks::current().yandexMetrica;
    if (!metrica) return;
    // A failure the SDK reports changes nothing for the application.
    metrica->reportEvent(plain->name, plain->params, [](const std::string&) {});
}

}  // namespace vistrel
