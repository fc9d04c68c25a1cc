#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ChannelClient.h"
#include "media/DecodedAudio.h"

namespace media {

// The open SDL_mixer device: one mixer channel per playing player, the player's volume applied
// sample by sample as a channel effect. Control calls are serialized; the audio thread only takes
// the short slot lock, never a player's lock, so a halt from a player cannot deadlock with it.
class MixerDevice {
public:
    // Opens the device at 44.1 kHz, 16-bit stereo (SDL converts if the hardware differs). Returns
    // null and the reason when SDL has no device (`busy` false), or another device is already open
    // (`busy` true). The sound library's own messages never reach standard error.
    static std::unique_ptr<MixerDevice> open(std::string& error, bool& busy);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Plays `audio` for `client`; returns the channel, or -1 when it could not start.
    int start(const std::shared_ptr<ChannelClient>& client, std::uint64_t generation,
              const std::shared_ptr<const DecodedAudio>& audio, int loops);
    // Each does nothing unless `channel` still plays for `client`.
    void pause(int channel, const ChannelClient* client);
    void resume(int channel, const ChannelClient* client);
    void halt(int channel, const ChannelClient* client);

private:
    struct Slot {
        std::shared_ptr<ChannelClient> client;
        std::uint64_t generation = 0;
    };
    struct Chunk {
        std::shared_ptr<const DecodedAudio> audio;
        Mix_Chunk* chunk = nullptr;
    };

    MixerDevice() = default;
    static void SDLCALL onChannelFinished(int channel);
    static void SDLCALL onMix(int channel, void* stream, int length, void* client);

    Mix_Chunk* chunkFor(const std::shared_ptr<const DecodedAudio>& audio);
    int freeChannel();
    bool owns(int channel, const ChannelClient* client);
    void finished(int channel);

    std::mutex controlMutex_;
    std::mutex slotMutex_;
    std::vector<Slot> slots_;
    std::map<const DecodedAudio*, Chunk> chunks_;
    bool opened_ = false;

    static std::atomic<MixerDevice*> open_;
};

}  // namespace media
