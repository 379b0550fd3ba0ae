#include <gtest/gtest.h>

#include <string>

#include "ui/frames/Playback.h"

using namespace gq;

namespace {

// Frames 1..count (grid rows 1..count) of delay 10 x row, so a delay names its frame.
TFrameList Frames(int count) {
  TFrameList cfgs;
  for (int r = 1; r <= count; ++r) cfgs.Append({10 * r, std::to_string(r)});
  return cfgs;
}

// Plays from Start and writes each tick as "row:interval", ending with "stop" or "hold".
std::string Play(const TFrameList& cfgs, int top, int bottom, bool loop, int ticks = 12) {
  const int rowCount = cfgs.CfgCount() + 2;
  TPlayback play;
  play.Start(top, rowCount);
  std::string out;
  for (int i = 0; i < ticks; ++i) {
    const TPlayStep s = play.Tick(cfgs, top, bottom, rowCount, loop);
    out += std::to_string(s.Frame + 1) + ":" + std::to_string(s.Interval) + " ";
    if (s.Next == TPlayNext::Stop) return out + "stop";
    if (s.Next == TPlayNext::Hold) return out + "hold";
  }
  return out;
}

}  // namespace

TEST(Playback, ThePassesOfTheSelection) {
  const TFrameList five = Frames(5);
  const TFrameList one = Frames(1);
  const struct {
    const TFrameList* Cfgs;
    int Top, Bottom;
    bool Loop;
    const char* Shown;
  } cases[] = {
      // One frame: stop at once, or redraw it every 1000 ms.
      {&one, 1, 1, false, "1:10 stop"},
      {&one, 1, 1, true, "1:1000 1:1000 1:1000 "},
      // Rows 2..4 looping: no pause between passes.
      {&five, 2, 4, true, "2:20 3:30 4:40 2:20 3:30 4:40 "},
      {&five, 2, 4, false, "2:20 3:30 4:40 stop"},
      // Row 3 of five: 3, 4, 5 with 1000 ms on 5, then the whole list.
      {&five, 3, 3, true, "3:30 4:40 5:1000 1:10 2:20 3:30 4:40 5:1000 1:10 "},
      {&five, 3, 3, false, "3:30 4:40 5:50 stop"},
      // The empty row alone plays the last frame; ending a range, it is the end.
      {&five, 6, 6, false, "5:50 stop"},
      {&five, 6, 6, true, "5:1000 1:10 2:20 "},
      {&five, 4, 6, true, "4:40 5:50 4:40 5:50 "},
  };
  for (const auto& c : cases) {
    const int ticks = static_cast<int>(std::string(c.Shown).size());  // enough to see the pattern
    std::string got = Play(*c.Cfgs, c.Top, c.Bottom, c.Loop, ticks);
    got = got.substr(0, std::string(c.Shown).size());
    EXPECT_EQ(got, c.Shown) << c.Top << ".." << c.Bottom << (c.Loop ? " loop" : "");
  }
}

TEST(Playback, LoopIsReadAtTheEndOfEachPass) {
  const TFrameList five = Frames(5);
  TPlayback play;
  play.Start(2, 7);
  EXPECT_EQ(play.Tick(five, 2, 3, 7, true).Next, TPlayNext::Wait);
  EXPECT_EQ(play.Tick(five, 2, 3, 7, true).Next, TPlayNext::Wait);   // end of pass, looping
  EXPECT_EQ(play.Tick(five, 2, 3, 7, false).Next, TPlayNext::Wait);  // toggled up mid-pass
  const TPlayStep last = play.Tick(five, 2, 3, 7, false);
  EXPECT_EQ(last.Frame, 2);
  EXPECT_EQ(last.Next, TPlayNext::Stop);
  EXPECT_FALSE(play.Playing());
}

TEST(Playback, FramesOfDelayZeroPassAtOnceButNeverSpin) {
  TFrameList cfgs;
  cfgs.Append({0, "a"});
  cfgs.Append({50, "b"});
  cfgs.Append({0, "c"});
  // A zero frame among others is shown and passed at once.
  EXPECT_EQ(Play(cfgs, 1, 3, true, 6), "1:0 2:50 3:0 1:0 2:50 3:0 ");
  // A looped range of zero frames only would tick forever: the preview holds.
  EXPECT_EQ(Play(cfgs, 3, 4, true, 10), "3:0 3:0 3:0 3:0 hold");
  // A single-row loop has its 1000 ms pause, so it never holds.
  EXPECT_EQ(Play(cfgs, 3, 3, true, 3), "3:1000 1:0 2:50 ");
}

TEST(PlayPosition, EachFrameBeginsAfterTheDelaysBeforeIt) {
  TFrameList cfgs;
  for (int delay : {100, 250, 40, 1000}) cfgs.Append({delay, "x"});
  TPlayPosition position;
  EXPECT_EQ(position.At(cfgs, 1), 100);  // played from the second frame
  EXPECT_EQ(position.At(cfgs, 2), 350);
  EXPECT_EQ(position.At(cfgs, 3), 390);
  EXPECT_EQ(position.At(cfgs, 3), 390);  // held on it
  EXPECT_EQ(position.At(cfgs, 0), 0);    // round again
  EXPECT_EQ(position.At(cfgs, 1), 100);
  cfgs.SetDelay(0, 10);
  position.Reset();  // played again over other delays
  EXPECT_EQ(position.At(cfgs, 2), 260);
}
