#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "script/ScriptName.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"
#include "support/ReferenceReader.h"

using namespace gq;

// What a name becomes between a script and the frame list, and what a rewrite keeps stable.

namespace {

std::vector<TCfg> Read(std::string_view script, std::vector<int>* cutLines = nullptr) {
  TReadOptions options;
  if (cutLines) options.OnNameCut = [cutLines](int line) { cutLines->push_back(line); };
  return ReadScript(script, options).Frames.ToVector();
}

std::string Repeat(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// normalize: read as Load does, write as Save does.
std::string Normalize(std::string_view script) {
  return WriteScript(ReadScript(script, TReadOptions{}).Frames, 125);
}

}  // namespace

TEST(ScriptName, NamesReadKeepTheirFirst255Characters) {
  // 300 characters, each in a colour of its own: codes do not count, so 255 characters stay
  // with their 255 codes (^1a^2a^1a...).
  std::string colourful, colourfulKept;
  for (int i = 0; i < 300; ++i) {
    const std::string piece = std::string("^") + (i % 2 ? '2' : '1') + "a";
    colourful += piece;
    if (i < 255) colourfulKept += piece;
  }
  std::vector<int> cut;
  const std::vector<TCfg> frames =
      Read("name " + Repeat("b", 255) + "\nname " + Repeat("c", 256) + "\r\nwait 6\nname \"" +
               colourful + "\"\nname " + Repeat("^3", 500) + "x",
           &cut);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].Name, Repeat("b", 255));
  EXPECT_EQ(frames[1].Name, Repeat("c", 255));
  EXPECT_EQ(frames[1].Delay, 100);
  EXPECT_EQ(frames[2].Name, colourfulKept);
  EXPECT_EQ(frames[3].Name, "^3x");
  EXPECT_EQ(cut, (std::vector<int>{2, 4}));
}

TEST(ScriptName, ANameThatShowsNothingIsNoName) {
  const std::pair<const char*, std::vector<TCfg>> cases[] = {
      // Its waits go to the frame before, as for an empty name.
      {"name a\nwait 6\nname ^3\nwait 6\nname b", {{200, "a"}, {20, "b"}}},
      {"name a\nwait 6\nname ^3\"\nwait 6\nname b", {{200, "a"}, {20, "b"}}},
      {"name a\nwait 6\nname \x03\x05\nwait 6", {{200, "a"}}},
      {"name ^1\nwait 6\nname b", {{20, "b"}}},
      // A space and a lone caret show.
      {"name \" \"\nname ^", {{0, " "}, {20, "^"}}},
  };
  for (const auto& [script, frames] : cases)
    EXPECT_EQ(Read(script), frames) << testing::PrintToString(script);
}

TEST(ScriptName, LeavingOutAByteNeverMakesAColourCode) {
  const std::pair<const char*, const char*> written[] = {
      // A caret that ends up first once the quote is dropped goes as well.
      {"^\"5", "5"},
      {"x^\"5y", "x5y"},
      {"x^^\"5y", "x5y"},
      {"^1x^\"5", "^1x5"},
      // A code between keeps the caret a character.
      {"x^\"^25", "x^^25"},
      // Codes that colour nothing once the quote is gone go too.
      {"^1\"^2x\"^3", "^2x"},
      {"a^2\"^7b", "ab"},
  };
  for (const auto& [name, bytes] : written) {
    TFrameList frames;
    frames.Append({20, name});
    EXPECT_EQ(WriteScript(frames, 125), std::string("name \"") + bytes + "\"\r\n") << name;
  }
  // The same holds for a mark byte that colours nothing in a script's token.
  EXPECT_EQ(Read("name a^\x07"
                 "5"),
            (std::vector<TCfg>{{20, "a5"}}));
}

TEST(ScriptName, AQuoteInAnUnquotedNameIsLeftOutAndReported) {
  TReadOptions options;
  std::vector<int> lines;
  options.OnQuoteLeftOut = [&lines](int line) { lines.push_back(line); };
  const std::string script =
      "name a\"b\nwait 6\nname \"q\"\nname ^\"5;name ^1\"\nwait 6\r\nname x\"\"y\n";
  EXPECT_EQ(ReadScript(script, options).Frames.ToVector(),
            (std::vector<TCfg>{{100, "ab"}, {0, "q"}, {100, "5"}, {20, "xy"}}));
  // Once for each name, kept or not; a quoted name holds none.
  EXPECT_EQ(lines, (std::vector<int>{1, 4, 4, 6}));
}

TEST(ScriptName, NoNameMakesALineTheConsoleWouldSplit) {
  // The console keeps 1,023 bytes of a line and runs the rest. Names from anywhere (typed and
  // pasted names are ColToStr output, loaded ones the reader's, generated ones anything) meet
  // the writer, so hostile frame lists go straight to it, and one script through the reader.
  std::mt19937 random(11);
  const char alphabet[] = {'^', '1', '2', '7', 'a', '"', '\r', '\x03', ' '};
  TFrameList frames;
  frames.Append({20, Repeat("^1a^2b", 5000)});
  frames.Append({20, Repeat("^1^2^3", 5000) + "x"});
  frames.Append({20, Repeat("\x01\x02", 3000) + Repeat("a\x05", 3000)});
  for (int n = 0; n < 200; ++n) {
    std::string name(random() % 3000, ' ');
    for (char& c : name) c = alphabet[random() % sizeof alphabet];
    // A name that shows nothing has no script (the writer refuses it).
    if (!reference::RefNormalName(name).empty()) frames.Append({20, name});
  }
  const std::string loaded = "name \"" + Repeat("^1a^2b", 1000) + "\"\nname " + Repeat("a", 2000) +
                             ";unbindall;bind w quit\n";
  const TFrameList read = ReadScript(loaded, {}).Frames;
  const TFrameList* const lists[] = {&frames, &read};
  for (const TFrameList* written : lists) {
    const std::string script = WriteScript(*written, 125);
    EXPECT_EQ(console::Mismatch(script, *written, 125), "");
    std::size_t from = 0, longest = 0;
    for (std::size_t end; (end = script.find("\r\n", from)) != std::string::npos; from = end + 2)
      longest = std::max(longest, end + 2 - from);
    EXPECT_EQ(from, script.size());
    EXPECT_LE(longest, 1023u);
    EXPECT_EQ(script.find("unbindall"), std::string::npos);
  }
}

TEST(ScriptName, NormalizeOfItsOwnOutputGivesTheSameBytes) {
  // Random scripts of the commands the reader knows, hostile names, odd waits and separators.
  const char* pieces[] = {"name ",       "NAME ",   "wait ", "wait", "set com_maxfps ",
                          "com_maxfps ", "seta x ", "\"",    "\"\"", ";",
                          " ",           "//",      "\r\n",  "\n",   "\r",
                          "^",           "^3",      "^7",    "5",    "0",
                          "-2",          "12",      "a",     "b",    "\x03",
                          "\t",          "\x07"};
  std::mt19937 random(5);
  for (int n = 0; n < 5000; ++n) {
    std::string script;
    for (int k = random() % 40; k > 0; --k) script += pieces[random() % std::size(pieces)];
    const std::string once = Normalize(script);
    ASSERT_EQ(Normalize(once), once) << testing::PrintToString(script);
    // The names a script gives are the names its rewrite gives.
    const std::vector<TCfg> in = Read(script), out = Read(once);
    ASSERT_EQ(in.size(), out.size()) << testing::PrintToString(script);
    for (std::size_t i = 0; i < in.size(); ++i)
      ASSERT_EQ(in[i].Name, out[i].Name) << testing::PrintToString(script);
  }
}

TEST(ScriptName, TwoNamesInARowStayTwoNamesInARow) {
  EXPECT_EQ(Normalize("name a\nname b\nwait 6\nname c"),
            "set com_maxfps 30\r\nname \"a\"\r\nname \"b\"\r\nwait 6\r\nname \"c\"\r\n"
            "set com_maxfps 125\r\n");
}

// Short names, never cut: the normal form is the one the reference builds from the rules.
TEST(ScriptName, EqualsTheReferenceNormalForm) {
  const char alphabet[] = {'^', '^', '0', '1', '3', '7', '9', 'a', 'b', ' ', '\x01', '\x07', '\t'};
  std::mt19937 random(7);
  char out[MaxNameBytes];
  for (int n = 0; n < 20000; ++n) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = alphabet[random() % sizeof alphabet];
    const TScriptName name = ScriptName(text, out);
    ASSERT_EQ(std::string(out, name.Size), reference::RefNormalName(text))
        << testing::PrintToString(text);
  }
}
