// Reading a presets file of many presets whole, as the Effect box and `effect --list` do, and
// saving one more into it. Both should grow in step with the file ("BigO" near N).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "ui/effects/EffectPresets.h"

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

QString WritePresets(const QTemporaryDir& dir, int count) {
  const QString path = QDir(dir.path()).filePath(QStringLiteral("presets.ini"));
  QFile file(path);
  const std::string text = PresetsText(count);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != qint64(text.size()))
    return {};
  return path;
}

void BM_ReadPresets(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = WritePresets(dir, static_cast<int>(state.range(0)));
  if (path.isEmpty()) state.SkipWithError("cannot write the file");
  std::size_t found = 0;
  for (auto _ : state) found = ReadPresets(path).size();
  if (found != BuiltInPresets().size() + static_cast<std::size_t>(state.range(0)))
    state.SkipWithError("presets lost");
  state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / 1e6;
  state.SetComplexityN(state.range(0));
}

void BM_SavePreset(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = WritePresets(dir, static_cast<int>(state.range(0)));
  if (path.isEmpty()) state.SkipWithError("cannot write the file");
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
