#include <benchmark/benchmark.h>

#include "core/ColorBlindnessTestViewModel.h"
#include "core/Letters.h"
#include "core/RandomSource.h"
#include "core/VisualAcuityTestViewModel.h"

using namespace vistrel;

// One draw from the system's random device, the source of every choice of the tests.
static void BM_UniformIndex(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RandomSource::uniformIndex(12));
}
BENCHMARK(BM_UniformIndex);

// The letters of one acuity question.
static void BM_RandomDistinctCharacters(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(randomDistinctCharacters(optotypeLetters(), 4));
}
BENCHMARK(BM_RandomDistinctCharacters);

// A whole acuity test, both eyes answered right: 36 answers, each drawing a new question.
static void BM_AcuityRunAllRight(benchmark::State& state) {
    for (auto _ : state) {
        VisualAcuityTestViewModel model;
        while (model.currentQuestion.value()) model.answer(model.currentQuestion.value()->letter);
        benchmark::DoNotOptimize(model.result.value());
    }
}
BENCHMARK(BM_AcuityRunAllRight);

// Building a colour test of ten plates, with the options of its first plate.
static void BM_ColorBlindnessRun(benchmark::State& state) {
    for (auto _ : state) {
        ColorBlindnessTestViewModel model(10);
        benchmark::DoNotOptimize(model.currentOptions.value());
    }
}
BENCHMARK(BM_ColorBlindnessRun);
