#include <benchmark/benchmark.h>

#include <cstdlib>

#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "media/AudioDecoder.h"
#include "media/AudioOutput.h"
#include "media/DecodedAudioCache.h"
#include "media/MixerAudioPlayer.h"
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

}  // namespace
