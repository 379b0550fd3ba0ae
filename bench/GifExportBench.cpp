// Exporting 1,000 frames of the preview at scale 4 to an animated GIF, every frame different, so
// nothing is merged and each one is drawn, indexed and compressed. Peak memory is measured by
// bench/gif_export.sh on the command-line tool.
//
// The GIF goes to $GQ_BENCH_DIR, else $TMPDIR, else /tmp.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "export/GifExport.h"
#include "render/NameFont.h"

using namespace gq;

namespace {

std::string BenchDir() {
  for (const char* var : {"GQ_BENCH_DIR", "TMPDIR"})
    if (const char* dir = std::getenv(var); dir && *dir) return dir;
  return "/tmp";
}

std::vector<TCfg> Frames(int count) {
  std::vector<TCfg> frames;
  for (int i = 0; i < count; ++i) {
    const int a = i % 10;
    frames.push_back({33, "^" + std::to_string(a) + "Glimmer^" + std::to_string((a + 3) % 10) +
                              "quill " + std::to_string(i)});
  }
  return frames;
}

void BM_ExportGif1000FramesScale4(benchmark::State& state) {
  const std::vector<TCfg> frames = Frames(1000);
  const std::string out = BenchDir() + "/gq-bench-export.gif";
  TGifExportOptions options;
  options.Scale = 4;
  options.Width.Kind = TGifWidthKind::Strip;
  for (auto _ : state) ExportGif(out, frames, NameFont(), options);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
  state.counters["frames_per_s"] =
      benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
  std::filesystem::remove(out);
}
BENCHMARK(BM_ExportGif1000FramesScale4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  int qtArgc = 3;
  char* qtArgv[] = {argv[0], platformOption, platform, nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
