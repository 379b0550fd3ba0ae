// How closely the preview keeps each frame on screen for its delay: 200 frames of 20 to 100 ms
// are played once through the real preview strip on the offscreen platform, the moment each frame
// is painted is recorded, and the counters give the median and worst error of a frame's time on
// screen and the drift of the whole pass. A second run does the same with a timer restarted after
// each tick, for comparison.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"

using namespace gq;

namespace {

constexpr int FrameCount = 200;

std::vector<int> Delays() {
  std::mt19937 random(4);
  std::uniform_int_distribution<int> delay(20, 100);
  std::vector<int> d(FrameCount);
  for (int& x : d) x = delay(random);
  return d;
}

// Records when the watched widget paints.
class TPaintClock : public QObject {
 public:
  explicit TPaintClock(QElapsedTimer& clock) : Clock(clock) {}
  std::vector<double> Times;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Times.push_back(Clock.nsecsElapsed() / 1e6);
    return false;
  }

 private:
  QElapsedTimer& Clock;
};

void Report(benchmark::State& state, const std::vector<double>& times,
            const std::vector<int>& delays) {
  std::vector<double> errors;
  double planned = 0;
  for (std::size_t i = 0; i + 1 < times.size(); ++i) {
    errors.push_back(std::abs(times[i + 1] - times[i] - delays[i]));
    planned += delays[i];
  }
  std::sort(errors.begin(), errors.end());
  state.counters["frames"] = static_cast<double>(times.size());
  state.counters["median_err_ms"] = errors[errors.size() / 2];
  state.counters["p95_err_ms"] = errors[errors.size() * 95 / 100];
  state.counters["max_err_ms"] = errors.back();
  state.counters["drift_ms"] = times.back() - times.front() - planned;
}

void BM_PreviewPlayback(benchmark::State& state) {
  const std::vector<int> delays = Delays();
  for (auto _ : state) {
    TFrameList cfgs;
    for (int i = 0; i < FrameCount; ++i)
      cfgs.Append({delays[i], "^1Glimmer^2quill^7" + std::to_string(i)});
    TFrameGrid grid(cfgs);
    grid.FramesReset();
    grid.SelectRows(1, FrameCount);
    TPreviewStrip strip(grid);
    strip.resize(412, 22);
    strip.show();
    strip.SetLoop(false);
    strip.SetCanPlay(true);
    QElapsedTimer clock;
    clock.start();
    TPaintClock paints(clock);
    strip.findChild<QWidget*>(QStringLiteral("imgPreview"))->installEventFilter(&paints);
    QEventLoop loop;
    QObject::connect(&strip, &TPreviewStrip::PlayStopped, &loop, &QEventLoop::quit);
    strip.btnPlayClick();
    loop.exec();
    Report(state, paints.Times, delays);
  }
}

// The same frames with the timer simply restarted for each delay after the tick's drawing.
void BM_RestartedTimer(benchmark::State& state) {
  const std::vector<int> delays = Delays();
  for (auto _ : state) {
    TNamePreview preview;
    preview.resize(341, 20);
    preview.show();
    QElapsedTimer clock;
    clock.start();
    TPaintClock paints(clock);
    preview.installEventFilter(&paints);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QEventLoop loop;
    int next = 0;
    auto tick = [&] {
      if (next == FrameCount) return loop.quit();
      preview.ShowName("^1Glimmer^2quill^7" + std::to_string(next));
      preview.repaint();
      timer.start(delays[next++]);
    };
    QObject::connect(&timer, &QTimer::timeout, tick);
    tick();
    loop.exec();
    Report(state, paints.Times, delays);
  }
}

}  // namespace

BENCHMARK(BM_PreviewPlayback)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RestartedTimer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
