#include <gtest/gtest.h>

#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "script/TokenReader.h"
#include "support/ConsoleModel.h"
#include "support/TempFolderTest.h"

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
    EXPECT_EQ(console::Mismatch(script, frames, 125), "");
    EXPECT_EQ(frames.Name(1), name) << "a save changes no frame";

    const std::vector<TCfg> read = ReadScript(script, TReadOptions{}).Frames.ToVector();
    EXPECT_EQ(read, (std::vector<TCfg>{{100, "before"}, {250, written}, {20, "after"}}));
  }
}

TEST(NameInjection, NoNameFromAnyBytesAddsAnArgumentOrALine) {
  // Every byte alone, and every byte between others, in names of frames in a longer list. A byte
  // alone that shows nothing (a quote, a line break, a byte 0 to 9, which is a colour mark) is
  // no name the writer takes.
  TFrameList frames;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (b > 9 && c != '"' && c != '\r' && c != '\n') frames.Append({20, std::string(1, c)});
    frames.Append({20, std::string("x") + c + "y;" + c + c + "\"z"});
  }
  ASSERT_EQ(frames.CfgCount(), 512 - 13);
  const std::string script = WriteScript(frames, 125);
  EXPECT_EQ(console::Mismatch(script, frames, 125), "");
  const std::vector<std::string> lines = Lines(script);
  ASSERT_EQ(lines.size(), 2u + 499u + 498u);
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

  // Read back, every frame is there.
  EXPECT_EQ(ReadScript(script, TReadOptions{}).Frames.CfgCount(), 512 - 13);
}

namespace {

class BlankName : public TTempFolderTest {};

}  // namespace

// A name that shows nothing would be written `name ""`: the game would set an empty name the grid
// never showed, and the frame would be gone when the script is read back.
TEST_F(BlankName, IsRefusedAndNoFileIsTouched) {
  const std::string old = "name \"^1old\"\r\n";
  const std::string path = Path("t.cfg"), link = Path("u.cfg");
  { std::ofstream(path, std::ios::binary) << old; }
  // A second name makes a save write in place, where a refusal part way would cost the old bytes.
  std::filesystem::create_hard_link(FsPath(path), FsPath(link));
  for (const char* name : {"", "^1", "\"", "^2\"\r\n^3", "\x03\x05", "\"\n^4"}) {
    const TFrameList frames = Around(name);
    try {
      WriteScript(frames, 125);
      ADD_FAILURE() << testing::PrintToString(name) << " was written";
    } catch (const TFileError& e) {
      EXPECT_STREQ(e.what(), "Cannot write the script: the name of frame 2 shows nothing");
    }
    try {
      SaveScript(path, frames, 125);
      ADD_FAILURE() << testing::PrintToString(name) << " was saved";
    } catch (const TFileError& e) {
      EXPECT_EQ(e.what(), "Cannot write \"" + path + "\": the name of frame 2 shows nothing");
    }
    EXPECT_EQ(Contents(path), old);
    EXPECT_THROW(SaveScript(Path("new.cfg"), frames, 125), TFileError);
    EXPECT_FALSE(std::filesystem::exists(Path("new.cfg")));
  }
  // What shows something is written: a blank, a lone caret, a caret before a code.
  for (const char* name : {" ", "^", "^^1", "\"^5\"x"}) {
    const TFrameList frames = Around(name);
    EXPECT_EQ(console::Mismatch(WriteScript(frames, 125), frames, 125), "") << name;
  }
}
