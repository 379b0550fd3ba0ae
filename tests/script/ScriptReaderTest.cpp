#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "model/Names.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ReferenceReader.h"

using namespace gq;

namespace {

std::vector<TCfg> Read(std::string_view script) {
  return ReadScript(script, TReadOptions{}).Frames.ToVector();
}

struct Case {
  const char* script;
  std::vector<TCfg> frames;
};

template <std::size_t N>
void ExpectFrames(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(Read(c.script), c.frames) << "script: " << c.script;
}

}  // namespace

TEST(ReadScript, WaitsBecomeDelays) {
  const Case cases[] = {
      // At 30 frames a second, each wait adds count / 30 * 500 ms rounded, at least MinDelay.
      {"name a\nwait 0\nname b", {{20, "a"}, {20, "b"}}},
      {"name a\nwait 1\nname b", {{20, "a"}, {20, "b"}}},
      {"name a\nwait 2\nname b", {{33, "a"}, {20, "b"}}},
      {"name a\nwait 5\nname b", {{83, "a"}, {20, "b"}}},
      {"name a\nwait 5\nwait 5\nname b", {{166, "a"}, {20, "b"}}},
      {"name a\nwait 10\nname b", {{167, "a"}, {20, "b"}}},
      {"name a\nwait -7\nname b", {{20, "a"}, {20, "b"}}},
      {"name a\nwait +2\nname b", {{33, "a"}, {20, "b"}}},
      // com_maxfps changes the rate for the waits after it; 0 or less makes it 1.
      {"set com_maxfps 125\nname a\nwait 10\nname b", {{40, "a"}, {20, "b"}}},
      {"com_maxfps 0\nname a\nwait 1\nwait 1", {{1000, "a"}}},
      {"com_maxfps -3\nname a\nwait", {{500, "a"}}},
      // A rate that is not a whole number is dropped with its token.
      {"com_maxfps fast\nname a\nwait 10", {{167, "a"}}},
      {"com_maxfps \"\"\nname a\nwait 10", {{167, "a"}}},
      // A wait before the first name is ignored; two names with no wait keep delay 0.
      {"wait 100\nname a\nname b\nwait 2", {{0, "a"}, {33, "b"}}},
      // A wait whose next token is no count counts 1 and hands that token on as a command.
      {"com_maxfps 1\nname a\nwait name x", {{500, "a"}, {20, "x"}}},
      {"com_maxfps 1\nname a\nwait 0x10\nname b", {{500, "a"}, {20, "b"}}},
      {"com_maxfps 1\nname a\nwait 2147483648\nname b", {{500, "a"}, {20, "b"}}},
      // The last frame is raised to MinDelay; the one before keeps what it was given.
      {"name a\nname b", {{0, "a"}, {20, "b"}}},
  };
  ExpectFrames(cases);
}

TEST(ReadScript, HugeWaitsSaturate) {
  const int max = std::numeric_limits<std::int32_t>::max();
  const Case cases[] = {
      {"com_maxfps 1\nname a\nwait 2147483647\nname b", {{max, "a"}, {20, "b"}}},
      {"com_maxfps 1\nname a\nwait 4294967\nwait 4294967\nwait 4294967", {{max, "a"}}},
  };
  ExpectFrames(cases);
}

TEST(ReadScript, NamesAndTokens) {
  const Case cases[] = {
      {"name ^7^1ab^1", {{20, "^1ab"}}},
      {"NAME a\nName b\nnAmE c", {{0, "a"}, {0, "b"}, {20, "c"}}},
      {"name \"a b;c\"", {{20, "a b;c"}}},
      {"name \"open to the end; of the line\nname b",
       {{0, "open to the end; of the line"}, {20, "b"}}},
      // A quote in an unquoted name is left out, as a save would leave it out.
      {"name a\"b", {{20, "ab"}}},
      // A tab is no separator; as a byte below 10 it is a colour mark, so it becomes a code.
      {"name a\tb", {{20, "a^9b"}}},
      {"name a\x1a\nname b", {{0, "a\x1a"}, {20, "b"}}},
      // Empty quotes: after name they add nothing; where a command belongs they end the reading.
      {"name \"\"\nname a", {{20, "a"}}},
      {"name a\n\"\"\nname b", {{20, "a"}}},
      {"name a\nwait \"\"\nname b", {{20, "a"}}},
      {"name", {}},
      // Comments.
      {"//\nname a // the first\n// name b\nname c//d", {{0, "a"}, {20, "c//d"}}},
      // Several commands on a line; every kind of line end.
      {"set com_maxfps 30;name a;wait 6;name b", {{100, "a"}, {20, "b"}}},
      {"name a\r\nwait 6\rname b\nwait 6\r\n\r\nname c\n", {{100, "a"}, {100, "b"}, {20, "c"}}},
      {"", {}},
      {"\r\n \n;;\n", {}},
  };
  ExpectFrames(cases);
}

TEST(ReadScript, SkipsUnknownCommandsUpToTheNextSemicolonOutsideQuotes) {
  const Case cases[] = {
      {"seta cg_fov 90\nname a", {{20, "a"}}},
      {"name a; bind x \"say 1; name b\"; name c", {{0, "a"}, {20, "c"}}},
      {"name a; echo 1 // ; name b\nname c", {{0, "a"}, {20, "c"}}},
      {"name a; echo \"//\" ; name c", {{0, "a"}, {20, "c"}}},
      {"set cg_fov 90; name a", {{20, "a"}}},
      // The skip never leaves its line.
      {"echo \"a\nname b", {{20, "b"}}},
  };
  ExpectFrames(cases);
}

TEST(ReadScript, AsksOnceAboutUnknownCommands) {
  std::vector<std::pair<std::string, int>> asked, skipped;
  TReadOptions options;
  options.AskIgnoreUnknown = [&](const TUnknownCommand& c) {
    asked.push_back({c.Token, c.Line});
    return true;
  };
  options.OnSkipped = [&](const TUnknownCommand& c) { skipped.push_back({c.Token, c.Line}); };

  const TReadResult result =
      ReadScript("seta cg_fov 90\nname a\n\nbind x; Echo \"1;2\"\r\nname b;unbind", options);
  EXPECT_FALSE(result.GaveUp);
  EXPECT_TRUE(result.IgnoreUnknown);
  EXPECT_EQ(result.Frames.ToVector(), (std::vector<TCfg>{{0, "a"}, {20, "b"}}));
  using Seen = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(asked, (Seen{{"cg_fov", 1}}));
  EXPECT_EQ(skipped, (Seen{{"cg_fov", 1}, {"bind", 4}, {"Echo", 4}, {"unbind", 5}}));

  // A script with no unknown command asks nothing.
  asked.clear();
  EXPECT_FALSE(ReadScript("name a", options).IgnoreUnknown);
  EXPECT_TRUE(asked.empty());
}

TEST(ReadScript, GivingUpLeavesNoFrames) {
  int askedCount = 0;
  bool toldOfSkip = false;
  TReadOptions options;
  options.AskIgnoreUnknown = [&](const TUnknownCommand&) { return ++askedCount, false; };
  options.OnSkipped = [&](const TUnknownCommand&) { toldOfSkip = true; };

  const TReadResult result = ReadScript("name a\nwait 6\nname b\nbind x\nname c", options);
  EXPECT_TRUE(result.GaveUp);
  EXPECT_FALSE(result.IgnoreUnknown);
  EXPECT_EQ(result.Frames.CfgCount(), 0);
  EXPECT_EQ(askedCount, 1);
  EXPECT_FALSE(toldOfSkip);
}

TEST(ReadScript, WrittenScriptsReadBack) {
  TFrameList frames;
  const std::pair<int, int> delays[] = {{100, 100}, {250, 250}, {40, 33},       {25, 33},
                                        {20, 20},   {0, 0},     {60000, 60000}, {17, 20}};
  for (const auto& [delay, _] : delays) {
    const int i = frames.CfgCount();
    frames.Append({delay, "^" + std::to_string(i % 7) + "n" + std::to_string(i)});
  }
  const std::vector<TCfg> read = Read(WriteScript(frames, 125));
  ASSERT_EQ(read.size(), std::size(delays));
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Name, frames.Name(static_cast<int>(i)));
    // The last frame's delay is not written: it comes back as MinDelay. A delay of 0 writes no
    // wait, so it stays 0.
    EXPECT_EQ(read[i].Delay, i + 1 < read.size() ? delays[i].second : 20) << i;
  }
}
