#include <gtest/gtest.h>

#include <filesystem>

#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/TempFolderTest.h"

using namespace gq;

// Scripts larger than any buffer on the way to the file: each expected script is put together
// here line by line from the format, so a writer that loses or repeats a buffer's worth of bytes
// cannot agree with it.

namespace {

// Delays whose wait counts at 30 frames a second are worked out by hand.
struct TDelay {
  int Ms;
  int Wait;
};
constexpr TDelay Delays[] = {{20, 1}, {25, 2}, {75, 4}, {100, 6}, {125, 8}, {1000, 60}, {250, 15}};

struct TBig {
  TFrameList Frames;
  std::string Script;
};

// `count` frames of varied length (some lines straddle every buffer boundary sooner or later),
// with the name at `longAt` replaced by `longName`, written as `longWritten`.
TBig Make(int count, int longAt = -1, const std::string& longName = {},
          const std::string& longWritten = {}) {
  TBig big;
  big.Script = "set com_maxfps 30\r\n";
  for (int i = 0; i < count; ++i) {
    const TDelay& d = Delays[i % std::size(Delays)];
    std::string name = i == longAt ? longName
                                   : "^" + std::to_string(i % 7) + "frame " + std::to_string(i) +
                                         std::string(static_cast<std::size_t>(i % 13), '~');
    big.Frames.Append({d.Ms, name});
    big.Script += "name \"" + (i == longAt ? longWritten : name) + "\"\r\n";
    if (i + 1 < count) big.Script += "wait " + std::to_string(d.Wait) + "\r\n";
  }
  big.Script += "set com_maxfps 125\r\n";
  return big;
}

class BigScript : public TTempFolderTest {};

}  // namespace

TEST_F(BigScript, HundredsOfKilobytesAreWrittenWholeAndReadBack) {
  const TBig big = Make(20000);
  ASSERT_GT(big.Script.size(), 600u * 1024u);

  const std::string written = WriteScript(big.Frames, 125);
  ASSERT_EQ(written.size(), big.Script.size());
  EXPECT_TRUE(written == big.Script) << "the written script differs from the format";

  const std::string path = Path("big.cfg");
  SaveScript(path, big.Frames, 125);
  const std::string saved = Contents(path);
  ASSERT_EQ(saved.size(), big.Script.size());
  EXPECT_TRUE(saved == big.Script) << "the saved file differs from the format";

  const TReadResult read = LoadScript(path, TReadOptions{});
  ASSERT_EQ(read.Frames.CfgCount(), 20000);
  for (int i = 0; i < 20000; ++i) {
    const int expected =
        i + 1 < 20000 ? std::vector<int>{20, 33, 67, 100, 133, 1000, 250}[i % 7] : 20;
    ASSERT_EQ(read.Frames.Delay(i), expected) << "frame " << i;
    ASSERT_EQ(read.Frames.Name(i), big.Frames.Name(i)) << "frame " << i;
  }
}

TEST_F(BigScript, ANameLongerThanTheBufferIsWrittenCutToWhatANameKeeps) {
  // The console would run the rest of a longer line as commands: 255 characters are written.
  const std::string longName = "^2" + std::string(100 * 1024, 'L') + "^5end";
  const std::string longWritten = "^2" + std::string(255, 'L');
  // First, in the middle and last, so the long line meets a full, a half-full and an empty buffer.
  for (const int at : {0, 1500, 2999}) {
    const TBig big = Make(3000, at, longName, longWritten);
    const std::string path = Path("long.cfg");
    SaveScript(path, big.Frames, 125);
    const std::string saved = Contents(path);
    ASSERT_EQ(saved.size(), big.Script.size()) << "long name at " << at;
    EXPECT_TRUE(saved == big.Script) << "long name at " << at;
    EXPECT_TRUE(WriteScript(big.Frames, 125) == big.Script) << "long name at " << at;

    const TReadResult read = LoadScript(path, TReadOptions{});
    ASSERT_EQ(read.Frames.CfgCount(), 3000) << "long name at " << at;
    EXPECT_EQ(read.Frames.Name(at == 0 ? 1 : 0), big.Frames.Name(at == 0 ? 1 : 0));
    EXPECT_EQ(read.Frames.Name(2999 - (at == 2999)), big.Frames.Name(2999 - (at == 2999)));
  }

  // Alone, the long name is the whole file.
  TFrameList one;
  one.Append({20, longName});
  SaveScript(Path("one.cfg"), one, 125);
  EXPECT_TRUE(Contents(Path("one.cfg")) == "name \"" + longWritten + "\"\r\n");
}

// A script named from the current folder, as on a command line, is replaced like any other: the
// replacing does not lean on that folder (Windows refuses to replace a file named so).
TEST_F(BigScript, AScriptNamedFromTheCurrentFolderIsReplacedAsAnyOther) {
  const TBig big = Make(3);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Dir);
  EXPECT_NO_THROW(SaveScript("here.cfg", big.Frames, 125));
  EXPECT_NO_THROW(SaveScript("here.cfg", big.Frames, 60));
  std::filesystem::current_path(before);
  EXPECT_EQ(Contents(Path("here.cfg")), WriteScript(big.Frames, 60));
  for (const auto& entry : std::filesystem::directory_iterator(Dir))
    EXPECT_TRUE(entry.path().filename() == "here.cfg" || entry.path().filename() == "cache")
        << PathBytes(entry.path()) << " left beside the script";
}
