#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "export/GifEncoder.h"
#include "script/ScriptError.h"
#include "support/GifDecode.h"
#include "support/TempFolderTest.h"

namespace gq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::vector<TGifColor> Palette = {{0xAF, 0xAF, 0xAF}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}};

TGifOptions Options() { return {4, 3, Palette}; }

// A 4x3 picture told apart from the others by `index`: pixel `index` % 12 in colour 1 or 2.
TGifImage Picture(int index) {
  TGifImage image{4, 3, std::vector<std::uint8_t>(12, 0), {}};
  image.Pixels[static_cast<std::size_t>(index % 12)] =
      static_cast<std::uint8_t>(1 + index / 12 % 2);
  return image;
}

class GifEncoderTest : public TTempFolderTest {
 protected:
  // Writes frames (picture number, delay in ms) and returns the delays read back.
  std::vector<int> WriteDelays(const std::vector<std::pair<int, std::int64_t>>& frames) {
    const std::string out = Path("a.gif");
    WriteGif(out, Options(), [&](const TGifFrameSink& sink) {
      for (const auto& [picture, delay] : frames) sink(Picture(picture), delay);
    });
    const TDecodedGif gif = DecodeGif(out);
    EXPECT_TRUE(gif.Ok);
    return gif.Delays();
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Dir))
      names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(GifEncoderTest, WritesALoopingGif89aWithOneGlobalPalette) {
  const std::string out = Path("a.gif");
  WriteGif(out, Options(), [](const TGifFrameSink& sink) {
    sink(Picture(0), 100);
    sink(Picture(13), 200);
  });
  const TDecodedGif gif = DecodeGif(out);
  ASSERT_TRUE(gif.Ok);
  EXPECT_EQ(gif.Signature, "GIF89a");
  EXPECT_EQ(gif.Width, 4);
  EXPECT_EQ(gif.Height, 3);
  EXPECT_TRUE(gif.LoopsForever);
  EXPECT_TRUE(gif.GlobalPalette);
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_FALSE(gif.Frames[0].LocalPalette);
  const std::uint32_t g = 0xAFAFAF, r = 0xFF0000, n = 0x00FF00;
  EXPECT_THAT(gif.Frames[0].Rgb, ElementsAre(r, g, g, g, g, g, g, g, g, g, g, g));
  EXPECT_THAT(gif.Frames[1].Rgb, ElementsAre(g, n, g, g, g, g, g, g, g, g, g, g));
  EXPECT_EQ(gif.Frames[1].Width, 4);
  EXPECT_EQ(gif.Frames[1].Height, 3);
}

TEST_F(GifEncoderTest, DelaysFollowTheTimelineDroppingZeroAndMergingRepeats) {
  struct TCase {
    const char* What;
    std::vector<std::pair<int, std::int64_t>> Frames;
    std::vector<int> Cs;
  };
  const TCase cases[] = {
      {"rounding error carried", {{0, 33}, {1, 33}, {2, 33}}, {3, 4, 3}},
      {"halves to even on the timeline", {{0, 25}, {1, 10}, {2, 50}}, {2, 2, 4}},
      {"0 ms left out", {{0, 100}, {1, 0}, {2, 50}}, {10, 5}},
      {"0 ms first", {{0, 0}, {1, 40}}, {4}},
      {"repeats summed", {{0, 100}, {0, 30}, {1, 20}}, {13, 2}},
      {"repeats across a 0 ms frame", {{0, 100}, {1, 0}, {0, 100}}, {20}},
      {"too short to last once rounded", {{0, 20}, {1, 3}, {2, 20}}, {2, 2}},
      {"longer than the delay field", {{0, 700000}, {1, 20}}, {65535, 4465, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_THAT(WriteDelays(c.Frames), ElementsAreArray(c.Cs));
  }
}

TEST_F(GifEncoderTest, AFrameWithOtherColoursCarriesItsOwnPalette) {
  const std::string out = Path("a.gif");
  TGifImage blue{4, 3, std::vector<std::uint8_t>(12, 1), {{1, 2, 3}, {0, 0, 0xFF}}};
  WriteGif(out, Options(), [&](const TGifFrameSink& sink) {
    sink(Picture(0), 100);
    sink(blue, 100);
  });
  const TDecodedGif gif = DecodeGif(out);
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_FALSE(gif.Frames[0].LocalPalette);
  EXPECT_TRUE(gif.Frames[1].LocalPalette);
  EXPECT_EQ(gif.Frames[1].At(3, 2), 0x0000FFu);
}

TEST_F(GifEncoderTest, FailureSaysWhyAndLeavesNothing) {
  const auto twoFrames = [](const TGifFrameSink& sink) {
    sink(Picture(0), 100);
    sink(Picture(1), 100);
  };
  const std::string missing = Path("no/such/folder/a.gif");
  try {
    WriteGif(missing, Options(), twoFrames);
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"" + missing + "\": No such file or directory");
  }

  const std::string out = Path("a.gif");
  const auto expectError = [&](const std::function<void(const TGifFrameSink&)>& produce,
                               const std::string& message) {
    try {
      WriteGif(out, Options(), produce);
      ADD_FAILURE() << "no error";
    } catch (const TFileError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot write \"" + out + "\": " + message);
    }
    EXPECT_TRUE(Entries().empty());
  };
  expectError([](const TGifFrameSink&) {}, "there is no frame to show");
  expectError([](const TGifFrameSink& sink) { sink(Picture(0), 0); }, "there is no frame to show");

  EXPECT_THROW(WriteGif(out, Options(),
                        [](const TGifFrameSink& sink) {
                          sink(Picture(0), 100);
                          throw std::runtime_error("renderer gave up");
                        }),
               std::runtime_error);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(GifEncoderTest, AFailedExportKeepsTheOldFile) {
  const std::string out = Path("a.gif");
  { std::ofstream(out) << "old"; }
  EXPECT_THROW(WriteGif(out, Options(), [](const TGifFrameSink&) {}), TFileError);
  EXPECT_EQ(Contents(out), "old");
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(GifEncoderTest, AReadOnlyFolderIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere; the command-line test covers it";
  ASSERT_EQ(::chmod(Dir.c_str(), 0555), 0);
  const std::string out = Path("a.gif");
  try {
    WriteGif(out, Options(), [](const TGifFrameSink& sink) { sink(Picture(0), 100); });
    ADD_FAILURE() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"" + out + "\": Permission denied");
  }
  ::chmod(Dir.c_str(), 0755);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace gq
