// Reading a presets file of many presets whole, as the Effect box and `effect --list` do, and
// saving one more into it. Both should grow in step with the file ("BigO" near N).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/effects/EffectPresets.h"

using namespace gq;

namespace {

// `count` presets of one to three steps, about 60 bytes each.
std::string PresetsText(int count) {
  const char* const steps[] = {
      "Steps=1\nStep1Effect=flash\nStep1Color=3\n",
      "Steps=2\nStep1Effect=type\nStep1Cursor=95\nStep2Effect=sweep\n",
      "Steps=3\nStep1Effect=cycle\nStep2Effect=fade\nStep3Effect=gradient\n",
  };
  std::string text = "; many presets\n";
  for (int i = 0; i < count; ++i) text += "[Preset " + std::to_string(i) + "]\n" + steps[i % 3];
  return text;
}

// A folder of its own, removed with what it holds.
struct TScratch {
  TScratch() {
    Dir = std::filesystem::temp_directory_path() /
          ("gq-presets-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directory(Dir);
  }
  ~TScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
  }
  std::filesystem::path Dir;
};

std::string WritePresets(const TScratch& scratch, int count) {
  const std::filesystem::path path = scratch.Dir / "presets.ini";
  std::ofstream file(path, std::ios::binary);
  file << PresetsText(count);
  if (!file.good()) return {};
  const std::u8string bytes = path.u8string();
  return {bytes.begin(), bytes.end()};
}

void BM_ReadPresets(benchmark::State& state) {
  const TScratch scratch;
  const std::string path = WritePresets(scratch, static_cast<int>(state.range(0)));
  if (path.empty()) state.SkipWithError("cannot write the file");
  std::size_t found = 0;
  for (auto _ : state) found = ReadPresets(path).size();
  if (found != BuiltInPresets().size() + static_cast<std::size_t>(state.range(0)))
    state.SkipWithError("presets lost");
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(scratch.Dir / "presets.ini")) / 1e6;
  state.SetComplexityN(state.range(0));
}

void BM_SavePreset(benchmark::State& state) {
  const TScratch scratch;
  const std::string path = WritePresets(scratch, static_cast<int>(state.range(0)));
  if (path.empty()) state.SkipWithError("cannot write the file");
  const TEffectPreset preset = {"New one", {{TEffectKind::Sweep, {}}}, false};
  for (auto _ : state)
    if (!SavePreset(path, preset)) state.SkipWithError("not saved");
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ReadPresets)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_SavePreset)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
