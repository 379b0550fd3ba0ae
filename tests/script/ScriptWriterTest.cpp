#include <gtest/gtest.h>

#include "model/FrameList.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"

using namespace gq;

namespace {

TFrameList Frames(std::initializer_list<TCfg> frames) {
  TFrameList list;
  for (const TCfg& f : frames) list.Append(f);
  return list;
}

}  // namespace

TEST(WriteScript, TheSevenLineExampleByteForByte) {
  const TFrameList frames = Frames({{100, "^1Abc"}, {250, "^2Abc"}, {40, "Abc"}});
  EXPECT_EQ(WriteScript(frames, 125),
            "set com_maxfps 30\r\n"
            "name \"^1Abc\"\r\n"
            "wait 6\r\n"
            "name \"^2Abc\"\r\n"
            "wait 15\r\n"
            "name \"Abc\"\r\n"
            "set com_maxfps 125\r\n");
}

// The model the script tests judge by: what the console runs, from hand-worked lines.
TEST(ConsoleModel, RunsTheCommandsOfEachLine) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"name \"a;b\";wait 1\r\n  set com_maxfps 30 ; ;\n",
       {"name \"a;b\"", "wait 1", "set com_maxfps 30"}},
      // A line ends at a line break even inside quotes; an open quote runs to the end of the line.
      {"name \"a\rb\"; x\nname \"open;still", {"name \"a", "b\"; x", "name \"open;still"}},
      {"name a // b;c\nname \"//\";d//e", {"name a", "name \"//\"", "d"}},
      // Past 1,023 bytes the rest of a line runs as a line of its own.
      {"echo \"" + std::string(1017, 'x') + ";quit\"",
       {"echo \"" + std::string(1017, 'x'), "quit\""}},
      {"echo \"" + std::string(1016, 'x') + "\"", {"echo \"" + std::string(1016, 'x') + "\""}},
  };
  for (const auto& [script, commands] : cases)
    EXPECT_EQ(console::Commands(script), commands) << script;
}

TEST(WriteScript, FormsByFrameCount) {
  struct Case {
    TFrameList frames;
    int gameFps;
    const char* bytes;
  };
  const Case cases[] = {
      {Frames({}), 125, ""},
      // One frame: its name line alone, whatever its delay.
      {Frames({{5000, "^3x"}}), 125, "name \"^3x\"\r\n"},
      // A delay that rounds to no wait writes no wait line: two names in a row.
      {Frames({{8, "a"}, {9, "b"}, {20, "c"}}), 250,
       "set com_maxfps 30\r\nname \"a\"\r\nname \"b\"\r\nwait 1\r\nname \"c\"\r\n"
       "set com_maxfps 250\r\n"},
      // Numbers are plain decimals with a minus sign when negative.
      {Frames({{-25, "a"}, {1, "b"}}), -5,
       "set com_maxfps 30\r\nname \"a\"\r\nwait -2\r\nname \"b\"\r\nset com_maxfps -5\r\n"},
      // Everything but the three line-breaking bytes is written as it is, except a byte 0 to 9
      // (here a tab), which reads as a colour mark and so is written as its code.
      {Frames({{20, "a;b //c\t\x1a\xff"}}), 125, "name \"a;b //c^9\x1a\xff\"\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteScript(c.frames, c.gameFps), c.bytes);
    EXPECT_EQ(console::Mismatch(c.bytes, c.frames, c.gameFps), "") << c.bytes;
  }
}

TEST(WaitCount, RoundsHalvesToEven) {
  const std::pair<int, int> cases[] = {
      {0, 0},
      {20, 1},
      {25, 2},
      {75, 4},
      {100, 6},
      {125, 8},
      {1000, 60},
      {-25, -2},
      {-75, -4},
      {5000000, 300000},
      {2147483647, 128849019},
  };
  for (const auto& [delay, count] : cases) EXPECT_EQ(WaitCount(delay), count) << delay;
}

TEST(WaitCount, EqualsTheExactRoundingUpToFiveMillionMs) {
  for (int delay = 0; delay <= 5000000; ++delay) {
    // delay * 30 / 500 = delay * 3 / 50, rounded half to even in integers.
    const long long num = 3LL * delay;
    long long q = num / 50;
    const long long r2 = 2 * (num % 50);
    if (r2 > 50 || (r2 == 50 && q % 2 == 1)) ++q;
    if (WaitCount(delay) != q) {
      ADD_FAILURE() << "delay " << delay << ": " << WaitCount(delay) << " != " << q;
      break;
    }
  }
}
