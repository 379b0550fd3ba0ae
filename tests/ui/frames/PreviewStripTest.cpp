#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "support/Child.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"

using namespace gq;

namespace {

// Frames named "1".."n" of delay 10 x their row; the test runs every tick itself.
struct Preview {
  TFrameList Cfgs;
  TFrameGrid Grid{Cfgs};
  TPreviewStrip Strip{Grid};
  QSignalSpy Started{&Strip, &TPreviewStrip::PlayStarted};
  QSignalSpy Stopped{&Strip, &TPreviewStrip::PlayStopped};

  explicit Preview(std::initializer_list<int> delays) {
    int n = 0;
    for (int d : delays) Cfgs.Append({d, std::to_string(++n)});
    Grid.FramesReset();
    Strip.SetCanPlay(true);
  }
  QToolButton* Button(const char* name) const { return Child<QToolButton>(Strip, name); }
  QTimer& Timer() const { return *Child<QTimer>(Strip, "tmrAnim"); }
  const std::string& Shown() const { return Child<TNamePreview>(Strip, "imgPreview")->Name(); }

  // The name shown and the wait asked for, then the next tick.
  std::string Step() {
    std::string s = Shown() + ":" + std::to_string(Strip.Interval());
    if (Timer().isActive()) Strip.tmrAnimTimer();
    return s;
  }
};

}  // namespace

TEST(PreviewStrip, OneFrameWithLoopUpStopsAtOnce) {
  Preview p({40});
  p.Button("btnLoop")->setChecked(false);
  p.Button("btnPlay")->click();
  EXPECT_EQ(p.Shown(), "1");
  EXPECT_EQ(p.Started.count(), 1);
  EXPECT_EQ(p.Stopped.count(), 1);
  EXPECT_FALSE(p.Strip.Playing());
  EXPECT_FALSE(p.Timer().isActive());
  EXPECT_TRUE(p.Button("btnPlay")->isEnabled());
  EXPECT_FALSE(p.Button("btnStop")->isEnabled());
}

TEST(PreviewStrip, ARangeLoopsWithoutAPauseUntilStop) {
  Preview p({10, 20, 30, 40, 50});
  p.Grid.SelectRows(2, 4);
  p.Button("btnPlay")->click();
  EXPECT_TRUE(p.Button("btnStop")->isEnabled());
  EXPECT_FALSE(p.Button("btnPlay")->isEnabled());
  std::string seen;
  for (int i = 0; i < 6; ++i) seen += p.Step() + " ";
  EXPECT_EQ(seen, "2:20 3:30 4:40 2:20 3:30 4:40 ");
  p.Button("btnStop")->click();
  EXPECT_FALSE(p.Timer().isActive());
  EXPECT_EQ(p.Stopped.count(), 1);
  EXPECT_EQ(p.Shown(), "2");              // the last frame drawn stays
  EXPECT_EQ(p.Grid.Commands().Top(), 2);  // the selection did not move
}

TEST(PreviewStrip, RowThreeOfFivePausesOnTheLastFrameThenPlaysTheWholeList) {
  Preview p({10, 20, 30, 40, 50});
  p.Grid.SelectRows(3, 3);
  p.Button("btnPlay")->click();
  std::string seen;
  for (int i = 0; i < 8; ++i) seen += p.Step() + " ";
  EXPECT_EQ(seen, "3:30 4:40 5:1000 1:10 2:20 3:30 4:40 5:1000 ");
}

TEST(PreviewStrip, LoopToggledUpDuringAPassEndsPlaybackAtItsEnd) {
  Preview p({10, 20, 30});
  p.Grid.SelectRows(1, 2);
  p.Button("btnPlay")->click();
  p.Strip.tmrAnimTimer();  // frame 2 ends the first pass: Loop is down, so it goes on
  p.Strip.tmrAnimTimer();  // frame 1 again
  p.Button("btnLoop")->setChecked(false);
  p.Strip.tmrAnimTimer();  // frame 2, the end of the pass
  EXPECT_EQ(p.Shown(), "2");
  EXPECT_FALSE(p.Strip.Playing());
  EXPECT_EQ(p.Stopped.count(), 1);
}

TEST(PreviewStrip, AFrameOfDelayZeroNeverSpinsAndStopStillWorks) {
  Preview p({0});
  p.Button("btnPlay")->click();  // Loop down, one row: the 1000 ms pause keeps it slow
  EXPECT_EQ(p.Strip.Interval(), 1000);
  Preview q({0, 0});
  q.Grid.SelectRows(1, 2);
  q.Button("btnPlay")->click();
  for (int i = 0; i < 5 && q.Timer().isActive(); ++i) q.Strip.tmrAnimTimer();
  EXPECT_FALSE(q.Timer().isActive());  // holding on the frame
  EXPECT_TRUE(q.Strip.Playing());
  q.Button("btnStop")->click();
  EXPECT_FALSE(q.Strip.Playing());
  EXPECT_EQ(q.Stopped.count(), 1);
}

TEST(PreviewStrip, AListThatShrankUnderThePreviewEndsPlayback) {
  Preview p({10, 20, 30});
  p.Grid.SelectRows(2, 3);
  p.Button("btnPlay")->click();  // frame 2 shown, frame 3 next
  p.Cfgs.Remove(1, 2);
  p.Strip.tmrAnimTimer();
  EXPECT_FALSE(p.Strip.Playing());
  EXPECT_EQ(p.Stopped.count(), 1);
}
