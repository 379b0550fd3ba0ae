#include <gtest/gtest.h>

#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "script/TokenReader.h"

using namespace gq;

// A name is written between quotes that the game's console cannot escape: the bytes that would
// end the argument or the line must never reach the script.

namespace {

TFrameList Around(const std::string& name) {
  TFrameList frames;
  frames.Append({100, "before"});
  frames.Append({250, name});
  frames.Append({40, "after"});
  return frames;
}

std::vector<std::string> Lines(const std::string& script) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = script.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(script.substr(from, end - from));
  EXPECT_EQ(from, script.size()) << "the script ends with CR LF";
  return lines;
}

}  // namespace

TEST(NameInjection, QuotesAndLineBreaksAreLeftOutOfTheWrittenName) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\"b", "ab"},           {"a\rb", "ab"},
      {"a\nb", "ab"},           {"x\";unbindall;\"", "x;unbindall;"},
      {"^1evil\r\n", "^1evil"}, {"\"\"\"a", "a"},
  };
  for (const auto& [name, written] : cases) {
    const TFrameList frames = Around(name);
    const std::string script = WriteScript(frames, 125);
    EXPECT_EQ(Lines(script)[3], "name \"" + written + "\"");
    EXPECT_EQ(frames.Name(1), name) << "a save changes no frame";

    const std::vector<TCfg> read = ReadScript(script, TReadOptions{}).Frames.ToVector();
    EXPECT_EQ(read, (std::vector<TCfg>{{100, "before"}, {250, written}, {20, "after"}}));
  }
}

TEST(NameInjection, NoNameFromAnyBytesAddsAnArgumentOrALine) {
  // Every byte alone, and every byte between others, in names of frames in a longer list.
  TFrameList frames;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    frames.Append({20, std::string(1, c)});
    frames.Append({20, std::string("x") + c + "y;" + c + c + "\"z"});
  }
  const std::string script = WriteScript(frames, 125);
  const std::vector<std::string> lines = Lines(script);
  ASSERT_EQ(lines.size(), 2u + 512u + 511u);
  EXPECT_EQ(lines.front(), "set com_maxfps 30");
  EXPECT_EQ(lines.back(), "set com_maxfps 125");
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (i % 2 == 0) {
      EXPECT_EQ(line, "wait 1");
      continue;
    }
    // Exactly one argument: one quoted token, and nothing after it on the line.
    ASSERT_EQ(line.rfind("name \"", 0), 0u) << i;
    ASSERT_EQ(line.back(), '"') << i;
    EXPECT_EQ(line.find_first_of("\"\r\n", 6), line.size() - 1) << i;
    TTokenReader reader(line);
    EXPECT_EQ(reader.ReadToken(), "name");
    reader.ReadToken();
    EXPECT_EQ(reader.ReadToken(), "") << i;
  }

  // Read back, only the names that show nothing are gone: a quote or a line break alone, and a
  // byte 0 to 9 alone, which is a colour mark.
  EXPECT_EQ(ReadScript(script, TReadOptions{}).Frames.CfgCount(), 512 - 3 - 10);
}
