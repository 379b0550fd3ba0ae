// Building a long effect: a sparkle of 10,000 frames of a full-length name must take well under
// a second, so that the dialog's preview and the command line answer at once.

#include <benchmark/benchmark.h>

#include "model/effects/Effects.h"

namespace {

std::string FullName() {
  std::string name;
  for (int i = 0; i < 255; ++i) {
    if (i % 5 == 0) name += static_cast<char>(i % 10);
    name += static_cast<char>('a' + i % 26);
  }
  return name;
}

void BM_Sparkle10000Frames(benchmark::State& state) {
  const std::string source = FullName();
  gq::TEffectOptions options;
  options.Frames = 10000;
  options.Seed = 1;
  for (auto _ : state) {
    gq::TEffectResult result = gq::MakeEffect(gq::TEffectKind::Sparkle, source, options);
    benchmark::DoNotOptimize(result.Frames.data());
    if (result.Frames.size() != 10000) state.SkipWithError("wrong frame count");
  }
}
BENCHMARK(BM_Sparkle10000Frames)->Unit(benchmark::kMillisecond);

void BM_Cycle255Characters(benchmark::State& state) {
  const std::string source = FullName();
  gq::TEffectOptions options;
  options.Palette = {1, 3, 2, 5, 4, 6, 8, 9, 0};
  for (auto _ : state)
    benchmark::DoNotOptimize(gq::MakeEffect(gq::TEffectKind::Cycle, source, options));
}
BENCHMARK(BM_Cycle255Characters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
