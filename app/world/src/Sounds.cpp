/*
 * Builds the live Sounds value as four closures sharing one lazily made SoundsService. The service
 * is created by whichever operation runs first, through call_once, so building the value does no
 * audio work and concurrent first calls create only one service.
 */
#include "world/Sounds.h"

#include <mutex>

#include "SoundsService.h"

namespace vistrel {
namespace {

// The service behind one live value, made the first time a sound operation runs.
class LiveSoundsService {
public:
    explicit LiveSoundsService(std::shared_ptr<Settings> settings) : settings_(std::move(settings)) {}

    const std::shared_ptr<SoundsService>& get() {
        std::call_once(made_, [this] { service_ = SoundsService::live(settings_); });
        return service_;
    }

private:
    std::shared_ptr<Settings> settings_;
    std::once_flag made_;
    std::shared_ptr<SoundsService> service_;
};

}  // namespace

Sounds Sounds::live(std::shared_ptr<Settings> settings) {
    // Shared by all four closures, so every copy of the returned value drives the same service.
    auto service = std::make_shared<LiveSoundsService>(std::move(settings));
    return Sounds{
        [service] { service->get()->setup(); },
        [service](float level) { service->get()->setPlayingVolume(level); },
        [service](const Sound& sound) { service->get()->playSound(sound); },
        [service](const Sound& sound) { service->get()->stopSound(sound); },
    };
}

}  // namespace vistrel
