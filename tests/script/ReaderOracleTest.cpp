#include <gtest/gtest.h>

#include <random>

#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"
#include "support/ReferenceReader.h"

using namespace gq;
using namespace gq::reference;

namespace {

struct TRead {
  std::vector<TCfg> Frames;
  bool IgnoreUnknown = false;
  bool GaveUp = false;
  int Asked = 0;
  // What differs between the frames and what the console would run from their written script.
  std::string Written;
};

TRead ReadReal(const std::string& script, bool skipUnknown) {
  TRead read;
  TReadOptions options;
  options.AskIgnoreUnknown = [&](const TUnknownCommand&) { return ++read.Asked, skipUnknown; };
  TReadResult result = ReadScript(script, options);
  read.Frames = result.Frames.ToVector();
  read.IgnoreUnknown = result.IgnoreUnknown;
  read.GaveUp = result.GaveUp;
  read.Written = console::Mismatch(WriteScript(result.Frames, 125), result.Frames, 125);
  return read;
}

std::vector<TCfg> Frames(const TRefResult& ref) {
  std::vector<TCfg> frames;
  for (const TRefFrame& f : ref.Frames)
    frames.push_back({static_cast<std::int32_t>(f.Delay), f.Name});
  return frames;
}

// Where the two readings part, the first frame that differs says more than two long lists.
std::string FirstDifference(const std::vector<TCfg>& real, const std::vector<TCfg>& expected) {
  for (std::size_t i = 0; i < std::min(real.size(), expected.size()); ++i)
    if (!(real[i] == expected[i]))
      return "frame " + std::to_string(i) + ": read {" + std::to_string(real[i].Delay) + ", " +
             testing::PrintToString(real[i].Name) + "}, expected {" +
             std::to_string(expected[i].Delay) + ", " + testing::PrintToString(expected[i].Name) +
             "}";
  return std::to_string(real.size()) + " frames read, " + std::to_string(expected.size()) +
         " expected";
}

// A script of commands, arguments, separators, comments and line ends of every kind the rules
// name, in proportions that make each of them meet the others often.
std::string RandomScript(std::mt19937& random) {
  static const char* const commands[] = {
      "name",       "NAME", "Name", "wait",   "WAIT", "set",      "seta",  "SET",   "com_maxfps",
      "COM_MAXFPS", "echo", "bind", "cg_fov", "\"\"", "\"name\"", "wait5", "na\"me"};
  static const char* const arguments[] = {"a",
                                          "Abc",
                                          "^1Abc",
                                          "^7^1ab^1",
                                          "^3",
                                          "^^5x",
                                          "ab^",
                                          "x^\"5y",
                                          "0",
                                          "1",
                                          "2",
                                          "5",
                                          "10",
                                          "-7",
                                          "+2",
                                          "0x10",
                                          "125",
                                          "-3",
                                          "40",
                                          "8",
                                          "2147483647",
                                          "2147483648",
                                          "-2147483648",
                                          "+-1",
                                          "\"a b;c\"",
                                          "\"x // y\"",
                                          "\"\"",
                                          "\"open",
                                          "a\tb",
                                          "a\x01"
                                          "b",
                                          "\"^2\"",
                                          "//",
                                          "q//r",
                                          "\xff\x80",
                                          "a\"b",
                                          "\x1a",
                                          "^9\x09z",
                                          "^"};
  // Whole commands, so that rates and counts meet often enough to land on exact halves.
  static const char* const wholeCommands[] = {"name a",        "name ^1b",         "wait 1",
                                              "wait 3",        "wait 5",           "com_maxfps 8",
                                              "com_maxfps 40", "set com_maxfps 30"};
  static const char* const separators[] = {" ", " ", " ", ";", "; ", " ;", "  ", ";;"};
  static const char* const lineEnds[] = {"\r\n", "\n", "\r", "\r\n", "\n\r", "\r\r\n"};

  std::string script;
  const int tokens = static_cast<int>(random() % 40);
  for (int t = 0; t < tokens; ++t) {
    const unsigned pick = random() % 100;
    if (pick < 20) {
      script += commands[random() % std::size(commands)];
    } else if (pick < 35) {
      script += wholeCommands[random() % std::size(wholeCommands)];
    } else if (pick < 75) {
      script += arguments[random() % std::size(arguments)];
    } else if (pick < 78) {
      // Past the number of characters a name keeps, now and then with codes among them.
      std::string longName(250 + random() % 20, 'x');
      if (random() % 2) longName.insert(random() % longName.size(), "^4");
      script += longName;
    } else if (pick < 82) {
      script += "//";
    } else {
      script += lineEnds[random() % std::size(lineEnds)];
      continue;
    }
    if (random() % 3) script += separators[random() % std::size(separators)];
  }
  return script;
}

}  // namespace

// Rows whose answer is worked out by hand; the reference must give them too, or the random
// comparison below would test nothing.
TEST(ReaderOracle, HandWorkedRows) {
  struct Case {
    const char* script;
    std::vector<TCfg> frames;
  };
  const Case cases[] = {
      // A semicolon that ends a token also ends the unknown command after it.
      {"name a; echo;name b", {{0, "a"}, {20, "b"}}},
      {"name a;echo;name b;wait 2", {{0, "a"}, {33, "b"}}},
      {"wait 6;name a;wait 6;name b", {{100, "a"}, {20, "b"}}},
      {"name \"a;b\";name c", {{0, "a;b"}, {20, "c"}}},
      {"name a\rwait 3\rname b\r", {{50, "a"}, {20, "b"}}},
      {"seta cg_fov \"9;0\"; name a", {{20, "a"}}},
      // Exact halves of a millisecond go to the even neighbour.
      {"com_maxfps 8;name a;wait 1;name b", {{62, "a"}, {20, "b"}}},
      {"com_maxfps 40;name a;wait 5;wait 3;name b", {{100, "a"}, {20, "b"}}},
      // A quote in an unquoted name is left out, and a caret it leaves before a digit with it.
      {"name x^\"5y;name a\"b\"c;wait 6;name ^1\";wait 6", {{0, "x5y"}, {200, "abc"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadReal(c.script, true).Frames, c.frames) << c.script;
    EXPECT_EQ(Frames(RefRead(c.script)), c.frames) << "reference: " << c.script;
  }
  // The rules of names that show nothing and of names too long, for the reference alone.
  EXPECT_EQ(Frames(RefRead("name a\nwait 3\nname ^3\nwait 3")), (std::vector<TCfg>{{100, "a"}}));
  EXPECT_EQ(RefRead("name ^1" + std::string(300, 'x')).Frames[0].Name,
            "^1" + std::string(255, 'x'));
}

TEST(ReaderOracle, RandomScriptsReadAsTheReferenceReadsThem) {
  std::mt19937 random(20240610);
  for (int n = 0; n < 4000; ++n) {
    const std::string script = RandomScript(random);
    const bool skip = random() % 4 != 0;
    const TRefResult expected = RefRead(script, {20, skip});
    const TRead real = ReadReal(script, skip);
    ASSERT_EQ(real.Frames, Frames(expected)) << testing::PrintToString(script) << "\n"
                                             << FirstDifference(real.Frames, Frames(expected));
    ASSERT_EQ(real.GaveUp, expected.GaveUp) << testing::PrintToString(script);
    ASSERT_EQ(real.IgnoreUnknown, expected.IgnoreUnknown) << testing::PrintToString(script);
    ASSERT_EQ(real.Asked, expected.Asked) << testing::PrintToString(script);
    ASSERT_EQ(real.Written, "") << testing::PrintToString(script);
  }
}
