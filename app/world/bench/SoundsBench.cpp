#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "SoundsService.h"
#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "foundation/ManualQueue.h"
#include "media/AudioDecoder.h"
#include "media/AudioOutput.h"
#include "media/DecodedAudioCache.h"
#include "media/MixerAudioPlayer.h"
#include "testsupport/TemporaryFolder.h"
#include "world/Sound.h"

namespace {

// Decoding a bundle sound from its file: what the first press of a button costs.
void BM_DecodeSound(benchmark::State& state, const vistrel::Sound& (*sound)()) {
    const std::string path = sound().path;
    for (auto _ : state) benchmark::DoNotOptimize(media::AudioDecoder::decodeFile(path));
}
BENCHMARK_CAPTURE(BM_DecodeSound, click, &vistrel::Sound::click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeSound, whipWhooshHigh, &vistrel::Sound::whipWhooshHigh)
    ->Unit(benchmark::kMicrosecond);

// Every later press: a player over the kept PCM, started (no device, so no mixing is measured).
void BM_PlayerFromCache(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "vistrel-no-such-driver", 1);
    auto clock = std::make_shared<foundation::ManualClock>();
    auto output = media::AudioOutput::open(std::make_shared<foundation::MainQueue>(clock));
    const std::string path = vistrel::Sound::click().path;
    media::DecodedAudioCache::shared().load(path);
    for (auto _ : state) {
        auto player = media::MixerAudioPlayer::make(path, output);
        player->play();
        benchmark::DoNotOptimize(player);
    }
}
BENCHMARK(BM_PlayerFromCache)->Unit(benchmark::kMicrosecond);

// The first press of a sound, as the main thread pays for it: the service makes the player and
// hands its start to the sounds queue, which is not run here. Each press meets a cache that has
// decoded nothing, as at the first press after launch.
void BM_FirstPressOnTheMainThread(benchmark::State& state, const vistrel::Sound& (*sound)()) {
    setenv("SDL_AUDIODRIVER", "vistrel-no-such-driver", 1);
    auto clock = std::make_shared<foundation::ManualClock>();
    auto mainQueue = std::make_shared<foundation::MainQueue>(clock);
    auto output = media::AudioOutput::open(mainQueue);
    testsupport::TemporaryFolder folder;
    auto settings = std::make_shared<vistrel::Settings>(
        std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.json"));
    foundation::NotificationCenter center;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<media::DecodedAudioCache>();
        auto service = vistrel::SoundsService::make(
            std::make_shared<media::AudioSession>(),
            vistrel::SoundsService::Dependencies{
                std::make_shared<foundation::ManualQueue>(), mainQueue, settings, &center,
                [&output, &cache](const std::string& path) -> std::shared_ptr<media::AudioPlayer> {
                    return media::MixerAudioPlayer::make(path, output, *cache);
                }});
        state.ResumeTiming();

        service->playSound(sound());

        state.PauseTiming();
        if (cache->decodedCount() != 0) state.SkipWithError("the press decoded on the main thread");
        service.reset();
        cache.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_FirstPressOnTheMainThread, click, &vistrel::Sound::click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPressOnTheMainThread, whipWhooshLow, &vistrel::Sound::whipWhooshLow)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPressOnTheMainThread, whipWhooshHigh, &vistrel::Sound::whipWhooshHigh)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
