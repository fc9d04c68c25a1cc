#pragma once

#include <memory>
#include <string>

#include "reactive/Scheduler.h"

namespace media {

class MixerDevice;

// The sound device, opened through SDL_mixer (SDL_AUDIODRIVER picks SDL's driver). When no device
// can be opened (a CI machine, a desktop without sound), one line on standard error says that sounds
// are off, and the output still works without one: players made on it keep time on the callback
// queue's clock and finish after their duration.
// Only one output holds the device at a time; another one opened meanwhile has none.
class AudioOutput {
public:
    // `callbacks` is where players report that they finished, and whose clock a deviceless
    // output keeps time on.
    static std::shared_ptr<AudioOutput> open(std::shared_ptr<reactive::Scheduler> callbacks);
    // The process's output on the main queue, opened on first use and kept for the process.
    static std::shared_ptr<AudioOutput> shared();

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool hasDevice() const { return device_ != nullptr; }
    // Why there is no device (empty when there is one).
    const std::string& deviceError() const { return deviceError_; }
    const std::shared_ptr<reactive::Scheduler>& callbacks() const { return callbacks_; }

    MixerDevice* device() const { return device_.get(); }

private:
    AudioOutput(std::shared_ptr<reactive::Scheduler> callbacks, std::unique_ptr<MixerDevice> device,
                std::string deviceError);

    std::shared_ptr<reactive::Scheduler> callbacks_;
    std::unique_ptr<MixerDevice> device_;
    std::string deviceError_;
};

}  // namespace media
