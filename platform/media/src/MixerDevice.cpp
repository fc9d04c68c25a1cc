/*
 * Owns the one SDL_mixer device of the process. open claims the static open_ pointer atomically
 * before touching SDL, so a second open fails as busy, and it releases the pointer on each
 * failure. start caches the sound as a chunk, picks or grows a free channel, and installs the
 * client's effect and slot before playing. pause, resume and halt act only while the slot still
 * belongs to the caller. When a channel ends, onChannelFinished empties its slot under slotMutex_
 * and tells the client outside that lock.
 */
#include "MixerDevice.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <limits>
#include <mutex>

namespace media {
namespace {

// freeChannel doubles this count whenever every channel is taken.
constexpr int kInitialChannels = 16;

// Matches ALSA's error handler signature and drops every message.
void ignoreSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA tells standard error about every step of a failed open (eight lines for a missing card); SDL
// already turns the failure into one reason, which the output reports once.
void quietSoundLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(&ignoreSoundLibraryMessage); });
}

}  // namespace

std::atomic<MixerDevice*> MixerDevice::open_{nullptr};

std::unique_ptr<MixerDevice> MixerDevice::open(std::string& error, bool& busy) {
    std::unique_ptr<MixerDevice> device(new MixerDevice);
    MixerDevice* expected = nullptr;
    // Claimed before SDL is set up, so only one caller gets past here while a device is
    // registered.
    busy = !open_.compare_exchange_strong(expected, device.get());
    if (busy) {
        error = "another output holds the sound device";
        return nullptr;
    }
    quietSoundLibrary();
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vistrel");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        open_ = nullptr;
        return nullptr;
    }
    if (Mix_OpenAudioDevice(DecodedAudio::kSampleRate, AUDIO_S16SYS, DecodedAudio::kChannels, 1024, nullptr,
                            0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = nullptr;
        return nullptr;
    }
    // slots_ is sized by the count SDL actually allocated, so each slot index is a real mixer
    // channel.
    int channels = Mix_AllocateChannels(kInitialChannels);
    device->slots_.resize(static_cast<std::size_t>(channels));
    // Registered only after slots_ is sized, because the callback indexes into it.
    Mix_ChannelFinished(&MixerDevice::onChannelFinished);
    device->opened_ = true;
    return device;
}

MixerDevice::~MixerDevice() {
    if (!opened_) return;
    {
        std::lock_guard control(controlMutex_);
        // Halting runs onChannelFinished for each channel while open_ still points here, so each
        // client hears channelFinished before the callback is removed.
        Mix_HaltChannel(-1);  // players hear that their sounds ended
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        // Chunks are freed only after the audio is closed, when the mixer no longer reads their
        // samples.
        for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        chunks_.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Cleared last, so no new open begins before SDL's audio has been shut down.
    open_ = nullptr;
}

int MixerDevice::start(const std::shared_ptr<ChannelClient>& client, std::uint64_t generation,
                       const std::shared_ptr<const DecodedAudio>& audio, int loops) {
    std::lock_guard control(controlMutex_);
    Mix_Chunk* chunk = chunkFor(audio);
    if (!chunk) return -1;
    int channel = freeChannel();
    if (channel < 0) return -1;

    // The effect is in place before the channel starts, so no sample plays at the wrong volume.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    // Mix_RegisterEffect returns 0 on failure; the channel is left unused.
    if (Mix_RegisterEffect(channel, &MixerDevice::onMix, nullptr, client.get()) == 0) return -1;
    {
        std::lock_guard slots(slotMutex_);
        // Filled before playing, so a finish for this channel finds its client and generation.
        slots_[static_cast<std::size_t>(channel)] = Slot{client, generation};
    }
    // On failure the effect and the slot are undone, so the channel counts as free again.
    if (Mix_PlayChannel(channel, chunk, loops) != channel) {
        Mix_UnregisterAllEffects(channel);
        std::lock_guard slots(slotMutex_);
        slots_[static_cast<std::size_t>(channel)] = Slot{};
        return -1;
    }
    return channel;
}

void MixerDevice::pause(int channel, const ChannelClient* client) {
    std::lock_guard control(controlMutex_);
    if (owns(channel, client)) Mix_Pause(channel);
}

void MixerDevice::resume(int channel, const ChannelClient* client) {
    std::lock_guard control(controlMutex_);
    if (owns(channel, client)) Mix_Resume(channel);
}

void MixerDevice::halt(int channel, const ChannelClient* client) {
    std::lock_guard control(controlMutex_);
    if (owns(channel, client)) Mix_HaltChannel(channel);
}

Mix_Chunk* MixerDevice::chunkFor(const std::shared_ptr<const DecodedAudio>& audio) {
    // Keyed by the DecodedAudio address; the Chunk's shared_ptr keeps that object alive, so the
    // address cannot be reused while the entry exists.
    if (auto found = chunks_.find(audio.get()); found != chunks_.end()) return found->second.chunk;
    std::size_t bytes = audio->samples.size() * sizeof(std::int16_t);
    // Empty sounds and sizes beyond Mix_QuickLoad_RAW's Uint32 are refused, and start then returns
    // -1.
    if (bytes == 0 || bytes > std::numeric_limits<Uint32>::max()) return nullptr;
    // The mixer reads the cached samples in place; the chunk keeps the cache entry alive.
    auto* data = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(audio->samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>(bytes));
    if (chunk) chunks_.emplace(audio.get(), Chunk{audio, chunk});
    return chunk;
}

int MixerDevice::freeChannel() {
    {
        std::lock_guard slots(slotMutex_);
        for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
            // A channel is free only when no client is recorded and the mixer is not playing it.
            if (!slots_[channel].client && !Mix_Playing(static_cast<int>(channel)))
                return static_cast<int>(channel);
        }
    }
    int before = static_cast<int>(slots_.size());
    // For example, with all 16 channels taken this asks for 32 and returns index 16, the first new
    // one.
    int after = Mix_AllocateChannels(before * 2);
    if (after <= before) return -1;
    std::lock_guard slots(slotMutex_);
    slots_.resize(static_cast<std::size_t>(after));
    return before;
}

// Compares addresses, so once a channel has ended and been taken by another player, the old player
// no longer controls it.
bool MixerDevice::owns(int channel, const ChannelClient* client) {
    std::lock_guard slots(slotMutex_);
    return channel >= 0 && static_cast<std::size_t>(channel) < slots_.size() &&
           slots_[static_cast<std::size_t>(channel)].client.get() == client;
}

void MixerDevice::finished(int channel) {
    Slot slot;
    {
        std::lock_guard slots(slotMutex_);
        if (channel < 0 || static_cast<std::size_t>(channel) >= slots_.size()) return;
        // The slot is emptied under slotMutex_ before the client hears of it, so any later owns
        // check finds the channel free.
        slot = std::move(slots_[static_cast<std::size_t>(channel)]);
        slots_[static_cast<std::size_t>(channel)] = Slot{};
    }
    if (slot.client) slot.client->channelFinished(slot.generation);
}

void SDLCALL MixerDevice::onChannelFinished(int channel) {
    // Reads the atomic pointer, so a finish that arrives when no device is registered is dropped.
    if (MixerDevice* device = open_.load()) device->finished(channel);
}

void SDLCALL MixerDevice::onMix(int, void* stream, int length, void* client) {
    // length is in bytes: 4096 bytes of 16-bit stereo are 1024 frames.
    auto frames = static_cast<std::size_t>(length) / (sizeof(std::int16_t) * DecodedAudio::kChannels);
    static_cast<ChannelClient*>(client)->mix(static_cast<std::int16_t*>(stream), frames);
}

}  // namespace media
