#include "media/AudioOutput.h"

#include <cstdio>

#include "MixerDevice.h"
#include "foundation/MainQueue.h"

namespace media {

AudioOutput::AudioOutput(std::shared_ptr<reactive::Scheduler> callbacks, std::unique_ptr<MixerDevice> device,
                         std::string deviceError)
    : callbacks_(std::move(callbacks)), device_(std::move(device)), deviceError_(std::move(deviceError)) {}

AudioOutput::~AudioOutput() = default;

std::shared_ptr<AudioOutput> AudioOutput::open(std::shared_ptr<reactive::Scheduler> callbacks) {
    std::string error;
    bool busy = false;
    auto device = MixerDevice::open(error, busy);
    // A desktop without sound hears of it once, in one line; players carry on without a device.
    if (!device && !busy) {
        std::fprintf(stderr, "vistrel: no sound device, sounds are off%s%s%s\n", error.empty() ? "" : " (",
                     error.c_str(), error.empty() ? "" : ")");
    }
    return std::shared_ptr<AudioOutput>(
        new AudioOutput(std::move(callbacks), std::move(device), std::move(error)));
}

std::shared_ptr<AudioOutput> AudioOutput::shared() {
    // Kept for the whole process: closing SDL's audio during static destruction is not safe.
    static auto* output = new std::shared_ptr<AudioOutput>(open(foundation::MainQueue::main()));
    return *output;
}

}  // namespace media
