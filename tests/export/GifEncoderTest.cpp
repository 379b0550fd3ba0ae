#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "export/GifEncoder.h"
#include "export/GifLzw.h"
#include "script/ScriptError.h"
#include "support/GifDecode.h"
#include "support/OtherDecoders.h"
#include "support/TempFolderTest.h"

namespace gq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::vector<TGifColor> Palette = {{0xAF, 0xAF, 0xAF}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}};

TGifOptions Options() { return {4, 3, 1, Palette, std::nullopt}; }

// A 4x3 picture told apart from the others by `index`: pixel `index` % 12 in colour 1 or 2.
TGifImage Picture(int index) {
  TGifImage image{4, 3, std::vector<std::uint8_t>(12, 0)};
  image.Pixels[static_cast<std::size_t>(index % 12)] =
      static_cast<std::uint8_t>(1 + index / 12 % 2);
  return image;
}

// Halves to the even neighbour, written out for the tests.
int Hundredths(std::int64_t ms) {
  const auto q = static_cast<int>(ms / 10), r = static_cast<int>(ms % 10);
  return r > 5 || (r == 5 && q % 2 == 1) ? q + 1 : q;
}

// What a GIF of `frames` must show: each picture from its start to the next one's, on the
// timeline of hundredths.
std::vector<TShownPicture> Expected(const std::vector<std::pair<TGifImage, std::int64_t>>& frames,
                                    const TGifOptions& options) {
  std::vector<TShownPicture> shown;
  std::int64_t ms = 0;
  for (const auto& [image, delay] : frames) {
    TShownPicture picture;
    // Each pixel a square of the scale.
    for (int y = 0; y < image.Height * options.Scale; ++y)
      for (int x = 0; x < image.Width * options.Scale; ++x) {
        const std::uint8_t p = image.Pixels[static_cast<std::size_t>(
            y / options.Scale * image.Width + x / options.Scale)];
        const TGifColor& c = options.Palette[p];
        picture.Rgb.push_back(options.Transparent && p == *options.Transparent
                                  ? ShowsNothing
                                  : std::uint32_t{c.R} << 16 | std::uint32_t{c.G} << 8 | c.B);
      }
    picture.DelayCs = Hundredths(ms + delay) - Hundredths(ms);
    ms += delay;
    shown.push_back(std::move(picture));
  }
  return shown;
}

class GifEncoderTest : public TTempFolderTest {
 protected:
  TDecodedGif Write(const TGifOptions& options,
                    const std::vector<std::pair<TGifImage, std::int64_t>>& frames,
                    const std::string& name = "a.gif") {
    const std::string out = Path(name);
    WriteGif(out, options, [&](const TGifFrameSink& sink) {
      for (const auto& [image, delay] : frames) sink(image, delay);
    });
    TDecodedGif gif = DecodeGif(out);
    EXPECT_TRUE(gif.Ok);
    return gif;
  }

  // Writes frames (picture number, delay in ms) and returns the delays read back.
  std::vector<int> WriteDelays(const std::vector<std::pair<int, std::int64_t>>& frames) {
    std::vector<std::pair<TGifImage, std::int64_t>> images;
    for (const auto& [picture, delay] : frames) images.emplace_back(Picture(picture), delay);
    const TDecodedGif gif = Write(Options(), images);
    EXPECT_EQ(DifferenceInTime(gif.Shown(), Expected(images, Options())), "");
    return gif.Delays();
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Dir))
      names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(GifEncoderTest, WritesALoopingGif89aWithTheColoursShownMostUsedFirst) {
  const TDecodedGif gif = Write(Options(), {{Picture(0), 100}, {Picture(13), 200}});
  ASSERT_TRUE(gif.Ok);
  EXPECT_EQ(gif.Signature, "GIF89a");
  EXPECT_EQ(gif.Width, 4);
  EXPECT_EQ(gif.Height, 3);
  EXPECT_TRUE(gif.LoopsForever);
  EXPECT_TRUE(gif.GlobalPalette);
  // Grey is in both frames; red and green each change one pixel once: four entries, one unused.
  EXPECT_THAT(gif.Palette, ElementsAre(0xAFAFAF, 0xFF0000, 0x00FF00, 0x000000));
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_FALSE(gif.Frames[0].LocalPalette);
  const std::uint32_t g = 0xAFAFAF, r = 0xFF0000, n = 0x00FF00;
  const std::vector<TShownPicture> shown = gif.Shown();
  EXPECT_THAT(shown[0].Rgb, ElementsAre(r, g, g, g, g, g, g, g, g, g, g, g));
  EXPECT_THAT(shown[1].Rgb, ElementsAre(g, n, g, g, g, g, g, g, g, g, g, g));
  // The first frame covers the picture; the second only what changes: pixels 0 and 1.
  EXPECT_EQ(gif.Frames[0].Width, 4);
  EXPECT_EQ(gif.Frames[0].Height, 3);
  EXPECT_EQ(gif.Frames[1].Left, 0);
  EXPECT_EQ(gif.Frames[1].Top, 0);
  EXPECT_EQ(gif.Frames[1].Width, 2);
  EXPECT_EQ(gif.Frames[1].Height, 1);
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
      {"repeats across a frame too short", {{0, 100}, {1, 3}, {0, 100}, {2, 20}}, {20, 2}},
      {"longer than the delay field", {{0, 700000}, {1, 20}}, {65535, 4465, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_THAT(WriteDelays(c.Frames), ElementsAreArray(c.Cs));
  }
}

// 8 x 6 pictures in five colours, each frame a few rectangles painted over the one before.
std::vector<std::pair<TGifImage, std::int64_t>> Painted(
    std::initializer_list<std::initializer_list<int>> steps) {
  std::vector<std::pair<TGifImage, std::int64_t>> frames;
  TGifImage image{8, 6, std::vector<std::uint8_t>(48, 0)};
  for (const auto& step : steps) {
    // x, y, width, height, colour, ...
    for (auto p = step.begin(); p + 4 < step.end(); p += 5)
      for (int y = p[1]; y < p[1] + p[3]; ++y)
        for (int x = p[0]; x < p[0] + p[2]; ++x)
          image.Pixels[static_cast<std::size_t>(y * 8 + x)] = static_cast<std::uint8_t>(p[4]);
    frames.emplace_back(image, 100);
  }
  return frames;
}

const std::vector<TGifColor> Five = {
    {0xAF, 0xAF, 0xAF}, {0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}, {0xFF, 0xFF, 0xFF}};

// A frame longer than the delay field holds (655.35 s) goes on in frames of its own; the frames
// after it still show what they should, when they should, to the hundredth.
TEST_F(GifEncoderTest, AFrameLongerThanTheDelayFieldIsFollowedByTheNextInItsPlace) {
  // Opaque, and on a transparent background where a block that goes is taken away.
  for (const std::optional<std::uint8_t> transparent : {std::optional<std::uint8_t>(), {0}}) {
    auto frames = Painted({{0, 0, 3, 3, 1}, {0, 0, 3, 3, 0, 5, 3, 3, 3, 2}, {5, 3, 3, 3, 0}});
    frames[0].second = 700000;
    frames[1].second = 1310710;
    const TGifOptions options{8, 6, 1, Five, transparent};
    const TDecodedGif gif = Write(options, frames);
    EXPECT_EQ(DifferenceInTime(gif.Shown(), Expected(frames, options)), "");
    EXPECT_GT(gif.Frames.size(), 4u);
  }
}

TEST_F(GifEncoderTest, AFrameIsTheRectangleOfWhatChangedOnTheScreen) {
  const auto frames = Painted({{0, 0, 8, 6, 1},                 // all red
                               {2, 1, 1, 1, 2, 4, 3, 1, 1, 3},  // two pixels apart
                               {},                              // nothing new: merged
                               {0, 5, 8, 1, 4}});               // the bottom row
  const TGifOptions options{8, 6, 1, Five, std::nullopt};
  const TDecodedGif gif = Write(options, frames);
  EXPECT_EQ(DifferenceInTime(gif.Shown(), Expected(frames, options)), "");
  ASSERT_EQ(gif.Frames.size(), 3u);
  const auto bounds = [&](std::size_t i) {
    const TDecodedFrame& f = gif.Frames[i];
    return std::vector<int>{f.Left, f.Top, f.Width, f.Height};
  };
  EXPECT_THAT(bounds(0), ElementsAre(0, 0, 8, 6));
  EXPECT_THAT(bounds(1), ElementsAre(2, 1, 3, 3));
  EXPECT_THAT(bounds(2), ElementsAre(0, 5, 8, 1));
  EXPECT_THAT(gif.Delays(), ElementsAre(10, 20, 10));
}

// A name that flashes: after the first flash the frame it flashes from comes back by the
// flash's disposal, and costs a frame of one pixel.
TEST_F(GifEncoderTest, AFrameThatComesBackIsPutBackByTheDisposalOfTheOneBetween) {
  const auto frames = Painted(
      {{1, 1, 6, 4, 1}, {1, 1, 6, 4, 2}, {1, 1, 6, 4, 1}, {1, 1, 6, 4, 2}, {1, 1, 6, 4, 1}});
  const TGifOptions options{8, 6, 1, Five, std::nullopt};
  const TDecodedGif gif = Write(options, frames);
  EXPECT_EQ(DifferenceInTime(gif.Shown(), Expected(frames, options)), "");
  ASSERT_EQ(gif.Frames.size(), 5u);
  EXPECT_EQ(gif.Frames[1].Disposal, 3);
  EXPECT_EQ(gif.Frames[2].Width * gif.Frames[2].Height, 1);
  EXPECT_EQ(gif.Frames[3].Disposal, 3);
  EXPECT_EQ(gif.Frames[4].Width * gif.Frames[4].Height, 1);
}

TEST_F(GifEncoderTest, ATransparentPictureShowsNothingWhereTheBackgroundIs) {
  // Colour 0 is the background, shown as nothing: a red block that moves, shrinks and goes.
  const auto frames = Painted({{2, 2, 3, 2, 1},
                               {2, 2, 3, 2, 0, 3, 1, 3, 2, 1},
                               {3, 1, 3, 2, 0, 0, 0, 1, 1, 2},
                               {0, 0, 1, 1, 0},
                               {5, 4, 2, 2, 4}});
  TGifOptions options{8, 6, 1, Five, 0};
  const TDecodedGif gif = Write(options, frames);
  EXPECT_EQ(DifferenceInTime(gif.Shown(), Expected(frames, options)), "");
  ASSERT_EQ(gif.Frames.size(), 5u);
  // The first frame is only as large as what it shows; the grey is in no frame.
  EXPECT_EQ(gif.Frames[0].Left, 2);
  EXPECT_EQ(gif.Frames[0].Width, 3);
  for (const std::uint32_t c : gif.Palette) EXPECT_NE(c, 0xAFAFAFu);
}

// Pillow, ImageMagick and gifsicle's unoptimiser start from the screen's background colour and
// take frames away to it unless the frame names an index that shows nothing: each shows every
// picture as a browser does, on a background or none, for the cases where a transparent picture
// came out on an opaque one: a first frame that is a solid block, dots that go one by one, a
// blank frame between two others.
TEST_F(GifEncoderTest, EveryDecoderShowsThePicturesOnEveryBackground) {
  const struct {
    const char* What;
    std::vector<std::pair<TGifImage, std::int64_t>> Frames;
  } animations[] = {
      {"solid block first", Painted({{2, 4, 4, 1, 1}, {2, 4, 4, 1, 0, 1, 1, 3, 2, 2}})},
      {"dots that go", Painted({{1, 2, 1, 1, 1, 3, 2, 1, 1, 1, 5, 2, 1, 1, 1},
                                {5, 2, 1, 1, 0},
                                {3, 2, 1, 1, 0},
                                {1, 2, 1, 1, 0}})},
      {"blank between", Painted({{1, 1, 5, 3, 1}, {0, 0, 8, 6, 0}, {1, 1, 5, 3, 2}})},
  };
  std::vector<std::string> paths;
  std::vector<std::vector<TShownPicture>> expected;
  for (const auto& a : animations) {
    for (const std::optional<std::uint8_t> transparent : {std::optional<std::uint8_t>(), {0}}) {
      for (const int scale : {1, 3}) {
        SCOPED_TRACE(testing::Message() << a.What << ", scale " << scale
                                        << (transparent ? ", transparent" : ", opaque"));
        const TGifOptions options{8, 6, scale, Five, transparent};
        const std::string name = std::to_string(paths.size()) + ".gif";
        const TDecodedGif gif = Write(options, a.Frames, name);
        ASSERT_TRUE(gif.Ok);
        const std::vector<TShownPicture> pictures = Expected(a.Frames, options);
        EXPECT_EQ(DifferenceInTime(gif.Shown(), pictures), "");
        if (transparent) {
          // The first frame says which index shows nothing, the screen's background is that
          // index, and no frame puts back a picture from before the first.
          EXPECT_GE(gif.Frames[0].Transparent, 0);
          EXPECT_EQ(gif.Background, gif.Frames[0].Transparent);
          EXPECT_NE(gif.Frames[0].Disposal, 3);
          for (const TDecodedFrame& f : gif.Frames)
            EXPECT_TRUE(f.Disposal != 2 || f.Transparent >= 0);
        }
        const TDecoderPictures magick = MagickPictures(Path(name), Path("magick.rgba"));
        ASSERT_EQ(magick.Error, "");
        EXPECT_EQ(DifferenceInTime(magick.Gifs[0], pictures), "") << "ImageMagick";
        ASSERT_TRUE(RunTool({"gifsicle", "-U", Path(name), "-o", Path("whole.gif")}))
            << "gifsicle (Debian package gifsicle)";
        EXPECT_EQ(DifferenceInTime(DecodeGif(Path("whole.gif")).Shown(), pictures), "")
            << "gifsicle -U";
        paths.push_back(Path(name));
        expected.push_back(pictures);
      }
    }
  }
  const TDecoderPictures pillow = PillowPictures(paths, Path("pillow.bin"));
  ASSERT_EQ(pillow.Error, "");
  for (std::size_t g = 0; g < paths.size(); ++g)
    EXPECT_EQ(DifferenceInTime(pillow.Gifs[g], expected[g]), "") << "Pillow, " << paths[g];
}

// Pictures of noise, half of them repainted each frame, large enough that the dictionary of codes
// fills up and starts again, some in the transparent kind: read back by giflib, Pillow and
// ImageMagick, every hundredth shows what was given.
TEST_F(GifEncoderTest, RandomAnimationsShowTheirPicturesAtEveryTime) {
  std::mt19937 random(20240531);
  std::vector<std::string> paths;
  std::vector<std::vector<TShownPicture>> expected;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    const int width = 1 + static_cast<int>(random() % (round < 20 ? 40 : 400));
    const int height = 1 + static_cast<int>(random() % (round < 20 ? 12 : 150));
    const int colours = 2 + static_cast<int>(random() % 40);
    TGifOptions options{width, height, 1 + round % 3, {}, std::nullopt};
    for (int c = 0; c < colours; ++c)
      options.Palette.push_back({static_cast<std::uint8_t>(c * 6), static_cast<std::uint8_t>(c),
                                 static_cast<std::uint8_t>(255 - c)});
    if (round % 3 == 1) options.Transparent = static_cast<std::uint8_t>(random() % colours);
    std::vector<std::pair<TGifImage, std::int64_t>> frames;
    TGifImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height)};
    // Few colours in runs compress well, many at random fill the dictionary.
    const int spread = 1 + static_cast<int>(random() % colours);
    for (auto& p : image.Pixels) p = static_cast<std::uint8_t>(random() % spread);
    const int count = 1 + static_cast<int>(random() % 12);
    for (int f = 0; f < count; ++f) {
      const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
      const int w = 1 + static_cast<int>(random() % (width - x));
      const int h = 1 + static_cast<int>(random() % (height - y));
      const auto c = static_cast<std::uint8_t>(random() % colours);
      const int mode = static_cast<int>(random() % 3);
      for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
          auto& p = image.Pixels[static_cast<std::size_t>(yy * width + xx)];
          if (mode == 0)
            p = c;
          else if (mode == 1 || random() % 2)
            p = static_cast<std::uint8_t>(random() % colours);
        }
      frames.emplace_back(image, 20 + static_cast<int>(random() % 300));
    }
    const std::string name = std::to_string(round) + ".gif";
    const TDecodedGif gif = Write(options, frames, name);
    ASSERT_TRUE(gif.Ok);
    expected.push_back(Expected(frames, options));
    EXPECT_EQ(DifferenceInTime(gif.Shown(), expected.back()), "");
    const TDecoderPictures magick = MagickPictures(Path(name), Path("magick.rgba"));
    ASSERT_EQ(magick.Error, "");
    EXPECT_EQ(DifferenceInTime(magick.Gifs[0], expected.back()), "") << "ImageMagick";
    paths.push_back(Path(name));
  }
  const TDecoderPictures pillow = PillowPictures(paths, Path("pillow.bin"));
  ASSERT_EQ(pillow.Error, "");
  for (std::size_t g = 0; g < paths.size(); ++g)
    EXPECT_EQ(DifferenceInTime(pillow.Gifs[g], expected[g]), "") << "Pillow, round " << g;
}

// Codes of both kinds of full dictionary, wrapped in a GIF of one frame and read back by giflib:
// every pixel is its value, or the alternative where it may be.
TEST_F(GifEncoderTest, LzwCodesReadBackAsTheirPixels) {
  std::mt19937 random(7);
  TLzwEncoder lzw;
  int filled = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    const int codeSize = 2 + round % 7;
    const int width = round % 5 == 0 ? 1 : 1 + static_cast<int>(random() % 300);
    const int height = round % 5 == 0 ? 1 : 1 + static_cast<int>(random() % 200);
    const int spread = 1 + static_cast<int>(random() % (1 << codeSize));
    const auto alt = static_cast<std::uint8_t>((1 << codeSize) - 1);
    std::vector<std::uint8_t> values(static_cast<std::size_t>(width) * height);
    std::vector<std::uint8_t> flexible(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Runs, so that strings repeat, broken up now and then.
      values[i] =
          i > 0 && random() % 4 ? values[i - 1] : static_cast<std::uint8_t>(random() % spread);
      flexible[i] = round % 2 ? static_cast<std::uint8_t>(random() % 2) : 0;
    }
    for (const TLzwFull full : {TLzwFull::Eager, TLzwFull::Keep}) {
      std::string gif = "GIF89a";
      gif += {static_cast<char>(width & 0xFF),
              static_cast<char>(width >> 8),
              static_cast<char>(height & 0xFF),
              static_cast<char>(height >> 8),
              static_cast<char>(0xF0 | (codeSize - 1)),
              0,
              0};
      for (int c = 0; c < 1 << codeSize; ++c) gif.append(3, static_cast<char>(c));
      gif += {'\x2C',
              0,
              0,
              0,
              0,
              static_cast<char>(width & 0xFF),
              static_cast<char>(width >> 8),
              static_cast<char>(height & 0xFF),
              static_cast<char>(height >> 8),
              0};
      const TLzwPixels pixels{
          values,
          round % 2 ? std::span<const std::uint8_t>(flexible) : std::span<const std::uint8_t>(),
          alt, codeSize};
      filled += lzw.Encode(pixels, full, gif);
      gif += '\x3B';
      std::ofstream(Path("lzw.gif"), std::ios::binary) << gif;
      const TDecodedGif decoded = DecodeGif(Path("lzw.gif"));
      ASSERT_TRUE(decoded.Ok);
      ASSERT_EQ(decoded.Frames.size(), 1u);
      int wrong = 0;
      for (std::size_t i = 0; i < values.size(); ++i) {
        const std::uint32_t c = decoded.Frames[0].Rgb[i] & 0xFF;
        wrong += c != values[i] && !(flexible[i] && round % 2 && c == alt);
      }
      EXPECT_EQ(wrong, 0) << (full == TLzwFull::Eager ? "eager" : "keep");
    }
  }
  EXPECT_GT(filled, 4);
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
