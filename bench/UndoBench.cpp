// Undo and Redo of a Delete of a document of a million frames: all of them, and half of them.
// Besides the time, each reports the frames' own memory (their entries and name bytes) and the
// peak resident memory above the process before the document was built, over that size
// ("peak_over_frames"; the target is under 2).

#include <benchmark/benchmark.h>

#include <QUndoStack>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "ui/Document.h"

using namespace gq;

namespace {

constexpr int FrameCount = 1000000;

class TNoPrompts : public IPrompts {
 public:
  int MessageBox(const QString&, const QString&, TMsgButtons, TMsgIcon) override { return IDNO; }
  std::optional<QString> OpenFileName(const TFileDialogOptions&) override { return {}; }
  std::optional<QString> SaveFileName(const TFileDialogOptions&) override { return {}; }
  int ExecDialog(QDialog&) override { return IDCANCEL; }
};

// kB of a line of /proc/self/status ("VmRSS", "VmHWM").
long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return 0;
}

// Starts the peak (VmHWM) afresh from the present resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The frames are read straight into the document, as Load reads them, so that nothing else of
// their size was ever allocated.
TReadResult MillionFrames(const std::string&, const TReadOptions&) {
  TReadResult result;
  std::mt19937 random(42);
  const char* const words[] = {"Glimmer", "quill", "^1Player^7One", "x", "^3the ^4fastest^7!"};
  for (int i = 0; i < FrameCount; ++i) {
    const std::string name =
        "^" + std::to_string(random() % 10) + words[random() % 5] + std::to_string(i);
    result.Frames.Append({static_cast<int>(20 + random() % 500), name});
  }
  return result;
}

struct TBench {
  long BaseKb = StatusKb("VmRSS");
  TNoPrompts Prompts;
  TDocument Doc{Prompts, MillionFrames};
  double FramesBytes = 0;

  TBench() {
    Doc.LoadFromPath(QStringLiteral("million.cfg"));
    const TFrameList& cfgs = Doc.Frames();
    FramesBytes = 16.0 * cfgs.CfgCount() + static_cast<double>(cfgs.BufferBytes());
  }
};

TBench& Bench() {
  static TBench bench;
  return bench;
}

// Times the undo (or the redo) of a Delete of `count` frames from the first.
void UndoRedoDelete(benchmark::State& state, int count, bool redo) {
  TBench& b = Bench();
  QUndoStack& stack = b.Doc.UndoStack();
  long peakKb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.Doc.RemoveFrames(0, count);
    if (redo) stack.undo();
    ResetPeak();
    state.ResumeTiming();
    if (redo)
      stack.redo();
    else
      stack.undo();
    state.PauseTiming();
    peakKb = std::max(peakKb, StatusKb("VmHWM"));
    if (redo) stack.undo();
    state.ResumeTiming();
  }
  if (b.Doc.Frames().CfgCount() != FrameCount) state.SkipWithError("frames lost");
  state.counters["frames_MB"] = b.FramesBytes / 1e6;
  state.counters["peak_over_frames"] = (peakKb - b.BaseKb) * 1024.0 / b.FramesBytes;
}

void BM_UndoDeleteAll(benchmark::State& state) { UndoRedoDelete(state, FrameCount, false); }
void BM_RedoDeleteAll(benchmark::State& state) { UndoRedoDelete(state, FrameCount, true); }
void BM_UndoDeleteHalf(benchmark::State& state) { UndoRedoDelete(state, FrameCount / 2, false); }
void BM_RedoDeleteHalf(benchmark::State& state) { UndoRedoDelete(state, FrameCount / 2, true); }

}  // namespace

BENCHMARK(BM_UndoDeleteAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoDeleteAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDeleteHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoDeleteHalf)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
