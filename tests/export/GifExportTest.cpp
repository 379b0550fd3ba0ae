#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "export/GifExport.h"
#include "model/Names.h"
#include "model/effects/Effects.h"
#include "render/NameFont.h"
#include "render/PreviewImage.h"
#include "support/GifDecode.h"
#include "support/TempFolderTest.h"
#include "ui/frames/PreviewStrip.h"

namespace gq {
namespace {

// BackColor and the ten game colours, written out as the game shows them.
const std::set<std::uint32_t> Colours = {0xAFAFAF, 0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                         0x00FFFF, 0xD000D0, 0xFFFFFF, 0x00A0FF, 0xE0E0E0};

// The width the strip needs for the characters `text`, measured here one character at a time
// with the font's own metrics: the 2-pixel margin, their advances, the margin again.
int FitWidth(const std::string& text) {
  const QFontMetrics metrics(NameFont());
  int width = 2 + 2;
  for (const char c : text) width += metrics.horizontalAdvance(QChar(QLatin1Char(c)));
  return width;
}

class GifExportTest : public TTempFolderTest {
 protected:
  TDecodedGif Export(const std::vector<TCfg>& frames, int scale,
                     std::optional<int> lastDelay = std::nullopt,
                     TGifWidth width = {TGifWidthKind::Strip, 0}) {
    const std::string out = Path("a.gif");
    TGifExportOptions options;
    options.Scale = scale;
    options.LastDelay = lastDelay;
    options.Width = width;
    ExportGif(out, frames, NameFont(), options);
    TDecodedGif gif = DecodeGif(out);
    EXPECT_TRUE(gif.Ok);
    return gif;
  }
  TDecodedGif ExportWith(const std::vector<TCfg>& frames, const TGifExportOptions& options) {
    const std::string out = Path("a.gif");
    ExportGif(out, frames, NameFont(), options);
    TDecodedGif gif = DecodeGif(out);
    EXPECT_TRUE(gif.Ok);
    return gif;
  }
  void ExpectSameAsStrip(const std::vector<std::uint32_t>& picture, const std::string& name,
                         int width);
};

// 255 letters in ten colours: the longest name a frame holds.
std::string LongName() {
  std::string name;
  for (int i = 0; i < 255; ++i) {
    if (i % 25 == 0) name += "^" + std::to_string(i / 25 % 10);
    name += static_cast<char>('A' + i % 26);
  }
  return name;
}

std::string Letters(const std::string& name) {
  std::string letters;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '^' && i + 1 < name.size() &&
        std::isdigit(static_cast<unsigned char>(name[i + 1])))
      ++i;
    else
      letters += name[i];
  }
  return letters;
}

TEST_F(GifExportTest, AFittedGifIsAsWideAsItsWidestShownName) {
  const std::string long255 = LongName();
  ASSERT_EQ(Letters(long255).size(), 255u);
  const struct {
    std::vector<TCfg> Frames;
    std::optional<int> Last;
    std::string Widest;
  } cases[] = {
      {{{100, "^1Wi^2de"}, {100, "x"}}, std::nullopt, "Wide"},
      {{{100, "ab"}, {100, long255}}, std::nullopt, Letters(long255)},
      // A frame left out is not measured, unless it is the last and given a time.
      {{{100, "ab"}, {0, "much wider"}}, std::nullopt, "ab"},
      {{{100, "ab"}, {0, "much wider"}}, 1000, "much wider"},
      {{{100, "i"}}, std::nullopt, "i"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Widest);
    for (int scale : {1, 2}) {
      const TDecodedGif gif = Export(c.Frames, scale, c.Last, {});
      EXPECT_EQ(gif.Width, FitWidth(c.Widest) * scale);
      EXPECT_EQ(gif.Height, 20 * scale);
    }
  }
  EXPECT_GT(FitWidth(Letters(long255)), 341);
  EXPECT_LT(FitWidth("i"), 341);

  EXPECT_EQ(Export({{100, long255}}, 1, std::nullopt, {TGifWidthKind::Strip, 0}).Width, 341);
  EXPECT_EQ(Export({{100, long255}}, 3, std::nullopt, {TGifWidthKind::Pixels, 50}).Width, 150);
}

TEST_F(GifExportTest, FramesHaveThePreviewsSizeTimesTheScaleAndTheScriptsTiming) {
  const std::vector<TCfg> frames = {{33, "^1a"},   {33, "^2ab"},   {0, "skipped"},
                                    {33, "^3abc"}, {250, "^3abc"}, {20, "end"}};
  // Timeline ends 33, 66, 99, 349, 369 ms: 3, 4, 3 + 25, 2 hundredths.
  for (int scale : {1, 3}) {
    SCOPED_TRACE(scale);
    const TDecodedGif gif = Export(frames, scale);
    EXPECT_TRUE(gif.LoopsForever);
    EXPECT_EQ(gif.Width, 341 * scale);
    EXPECT_EQ(gif.Height, 20 * scale);
    EXPECT_THAT(gif.Delays(), testing::ElementsAre(3, 4, 28, 2));
    EXPECT_NEAR(gif.TotalCs() * 10, 369, 10);
    for (const TShownPicture& picture : gif.Shown())
      EXPECT_EQ(picture.Rgb.size(), 341u * 20u * static_cast<unsigned>(scale * scale));
  }
}

// Play with Loop holds the last frame for its pause, whatever its own delay, even none.
TEST_F(GifExportTest, TheLastFrameShowsForTheTimeGivenInPlaceOfItsOwn) {
  const struct {
    std::vector<TCfg> Frames;
    std::optional<int> Last;
    std::vector<int> Delays;
  } cases[] = {
      {{{100, "a"}, {0, "b"}, {250, "c"}, {20, "d"}}, std::nullopt, {10, 25, 2}},
      {{{100, "a"}, {0, "b"}, {250, "c"}, {20, "d"}}, 1000, {10, 25, 100}},
      {{{100, "a"}, {250, "c"}, {0, "d"}}, 1000, {10, 25, 100}},
      {{{33, "a"}, {33, "b"}}, 1234, {3, 124}},  // ends 33 and 1267 ms: 3 and 127 - 3
      {{{40, "a"}}, 1000, {100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Delays));
    EXPECT_EQ(Export(c.Frames, 1, c.Last).Delays(), c.Delays);
  }
}

// Each frame shown is told as it is drawn; stopped, the export leaves the old file as it was and
// nothing beside it.
TEST_F(GifExportTest, TellsItsProgressAndStopsWhenAsked) {
  const std::vector<TCfg> frames = {{100, "a"}, {0, "b"}, {100, "c"}, {100, "d"}};
  const std::string out = Path("a.gif");
  for (const int stopAt : {0, 1, 3}) {
    SCOPED_TRACE(stopAt);
    std::ofstream(out, std::ios::binary) << "old bytes";
    std::vector<std::pair<std::int64_t, std::int64_t>> told;
    TGifExportOptions options;
    options.Progress = [&](std::int64_t done, std::int64_t total) {
      told.emplace_back(done, total);
      return done != stopAt;
    };
    const bool written = ExportGif(out, frames, NameFont(), options);
    // Each frame is drawn twice: once to learn its colours, once to write it.
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected =
        stopAt == 1   ? decltype(told){{1, 6}}
        : stopAt == 3 ? decltype(told){{1, 6}, {2, 6}, {3, 6}}
                      : decltype(told){{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(written, stopAt == 0);
    if (stopAt == 0) {
      EXPECT_EQ(DecodeGif(out).Frames.size(), 3u);
    } else {
      EXPECT_EQ(Contents(out), "old bytes");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir),
                            std::filesystem::directory_iterator()),
              1);
  }

  // A file with another name is written in place: stopped, neither name sees a byte change.
  std::ofstream(out, std::ios::binary) << "old bytes";
  std::filesystem::create_hard_link(out, Dir / "link.gif");
  TGifExportOptions options;
  options.Progress = [](std::int64_t, std::int64_t) { return false; };
  EXPECT_FALSE(ExportGif(out, frames, NameFont(), options));
  EXPECT_EQ(Contents(out), "old bytes");
  EXPECT_EQ(Contents(Path("link.gif")), "old bytes");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir),
                          std::filesystem::directory_iterator()),
            2);
}

TEST_F(GifExportTest, ScalingMakesEachPixelASquare) {
  const std::vector<TCfg> frames = {{100, "^1W^4i^8#"}};
  const TShownPicture one = Export(frames, 1).Shown().at(0);
  const TShownPicture three = Export(frames, 3).Shown().at(0);
  int differences = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 1023; ++x)
      differences += three.Rgb[static_cast<std::size_t>(y * 1023 + x)] !=
                     one.Rgb[static_cast<std::size_t>(y / 3 * 341 + x / 3)];
  EXPECT_EQ(differences, 0);
}

// Wherever the strip shows the background or a game colour, the GIF shows exactly that colour;
// the smoothed edges of its letters, blends of the two, come out as the nearest shade. Fitted to
// a name longer than the strip, the GIF shows what a strip as wide would: every letter whole.
TEST_F(GifExportTest, AFrameMatchesTheStripsOwnDrawing) {
  for (const std::string& name : {std::string("Wi^1Glim^2mer^4quill ^^9!"), LongName()}) {
    SCOPED_TRACE(name.substr(0, 10));
    const TDecodedGif gif = Export({{100, name}}, 1, std::nullopt, {});
    ExpectSameAsStrip(gif.Shown().at(0).Rgb, name, gif.Width);
  }
}

TGifExportOptions Options(int scale, TGifBackground background) {
  TGifExportOptions options;
  options.Scale = scale;
  options.Background = background;
  return options;
}

// On grey or the scoreboard's dark, letters keep the smoothed edges the strip draws; with nothing
// behind them they are drawn in their pure colours, so that no rim of grey shows on a page.
TEST_F(GifExportTest, TheBackgroundIsTheGreyTheDarkOrNothing) {
  const std::vector<TCfg> frames = {{100, "^1Glim^2mer"}, {100, "^3Glim^4mer"}};
  const struct {
    TGifBackground Background;
    std::uint32_t Back;
  } cases[] = {{TGifBackground::Grey, 0xAFAFAF},
               {TGifBackground::Dark, 0x181A20},
               {TGifBackground::Transparent, ShowsNothing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Back);
    const TDecodedGif gif = ExportWith(frames, Options(1, c.Background));
    const std::vector<TShownPicture> shown = gif.Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const TShownPicture& picture : shown) {
      int back = 0, pure = 0, other = 0;
      for (const std::uint32_t p : picture.Rgb) {
        back += p == c.Back;
        pure += p != c.Back && Colours.contains(p);
        other += p != c.Back && !Colours.contains(p);
      }
      EXPECT_EQ(picture.Rgb.front(), c.Back);
      EXPECT_GT(back, static_cast<int>(picture.Rgb.size()) / 2);
      EXPECT_GT(pure, 30);
      if (c.Background == TGifBackground::Transparent) {
        EXPECT_EQ(other, 0);
      }
    }
  }
}

// The size and the first picture the Export GIF box shows are those of the GIF written.
TEST_F(GifExportTest, TheSizeAndTheFirstFrameAreThoseOfTheGif) {
  const std::vector<TCfg> frames = {
      {0, "^5not shown, and wider than the rest"}, {100, "^1Glim^2mer"}, {100, "^3W"}};
  for (const TGifBackground background :
       {TGifBackground::Grey, TGifBackground::Dark, TGifBackground::Transparent}) {
    for (const TGifWidth width :
         {TGifWidth{}, TGifWidth{TGifWidthKind::Strip, 0}, TGifWidth{TGifWidthKind::Pixels, 30}}) {
      for (const int scale : {1, 2, 4}) {
        TGifExportOptions options = Options(scale, background);
        options.Width = width;
        const TDecodedGif gif = ExportWith(frames, options);
        EXPECT_EQ(GifSize(frames, NameFont(), options), QSize(gif.Width, gif.Height));
        const QImage first = GifFirstFrame(frames, NameFont(), options);
        ASSERT_EQ(first.size(), QSize(gif.Width, gif.Height));
        const std::vector<std::uint32_t> shown = gif.Shown().at(0).Rgb;
        int differences = 0;
        for (int y = 0; y < first.height(); ++y)
          for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const std::uint32_t rgb = qAlpha(p) == 0 ? ShowsNothing : p & 0xFFFFFF;
            differences += rgb != shown[static_cast<std::size_t>(y * first.width() + x)];
          }
        EXPECT_EQ(differences, 0);
      }
    }
  }
  const std::vector<TCfg> none = {{0, "a"}};
  EXPECT_TRUE(GifFirstFrame(none, NameFont(), {}).isNull());
}

// Every effect, on a short name and a long one, at each scale and on each background: read back
// by the rules a browser follows, every hundredth of the loop shows the frame the preview draws
// then, and so does the GIF that gifsicle -O3 makes of it where gifsicle is installed.
TEST_F(GifExportTest, EveryEffectShowsItsFramesAtEveryTime) {
  const auto run = [](const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gifsicle"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  };
  const bool gifsicle = run({QStringLiteral("--version")});
  if (!gifsicle) std::cout << "gifsicle is not installed: only the GIF itself is compared\n";
  std::vector<std::vector<TCfg>> animations;
  for (const char* name : {"^1Glim^2mer", "^4The^7Quick^2Brown^5Fox^3Jumps^6Over^1Lazy^9Dogs"}) {
    for (int kind = 0; kind < EffectCount; ++kind) {
      TEffectOptions options;
      options.Seed = 5;
      options.Frames = 40;
      options.Width = 8;
      options.Cursor = '_';
      options.Blink = 2;
      options.Bounce = true;
      const TEffectResult effect =
          MakeEffect(static_cast<TEffectKind>(kind), StrToCol(name), options);
      ASSERT_TRUE(effect.Error.empty()) << effect.Error;
      animations.push_back(effect.Frames);
    }
  }
  const std::string out = Path("a.gif"), optimised = Path("o.gif");
  for (const TGifBackground background :
       {TGifBackground::Grey, TGifBackground::Dark, TGifBackground::Transparent}) {
    const TColor back = background == TGifBackground::Dark ? ScoreboardColor : BackColor;
    QFont font = NameFont();
    if (background == TGifBackground::Transparent) font.setStyleStrategy(QFont::NoAntialias);
    const std::vector<QRgb> palette = PreviewPalette(back);
    for (const int scale : {1, 2, 3, 4}) {
      if (background != TGifBackground::Grey && scale > 2) continue;
      for (std::size_t a = 0; a < animations.size(); ++a) {
        SCOPED_TRACE(testing::Message() << "animation " << a << ", scale " << scale
                                        << ", background " << static_cast<int>(background));
        TGifExportOptions options = Options(scale, background);
        options.LastDelay = 1000;
        ASSERT_TRUE(ExportGif(out, animations[a], NameFont(), options));
        const TDecodedGif gif = DecodeGif(out);
        ASSERT_TRUE(gif.Ok);
        // What the preview draws, frame by frame on the timeline of hundredths.
        TPreviewRenderer renderer(font, scale, gif.Width / scale, back);
        std::vector<TShownPicture> expected;
        std::int64_t ms = 0;
        for (std::size_t i = 0; i < animations[a].size(); ++i) {
          const std::int64_t delay = i + 1 == animations[a].size() ? 1000 : animations[a][i].Delay;
          TShownPicture picture;
          for (const std::uint8_t p : renderer.Render(animations[a][i].Name))
            picture.Rgb.push_back(p == 0 && background == TGifBackground::Transparent
                                      ? ShowsNothing
                                      : palette[p] & 0xFFFFFF);
          const auto cs = [](std::int64_t t) {
            return static_cast<int>(t / 10 + (t % 10 > 5 || (t % 10 == 5 && t / 10 % 2)));
          };
          picture.DelayCs = cs(ms + delay) - cs(ms);
          ms += delay;
          expected.push_back(std::move(picture));
        }
        EXPECT_EQ(DifferenceInTime(gif.Shown(), expected), "");
        if (!gifsicle) continue;
        ASSERT_TRUE(run({QStringLiteral("-O3"), QString::fromStdString(out), QStringLiteral("-o"),
                         QString::fromStdString(optimised)}));
        const TDecodedGif other = DecodeGif(optimised);
        ASSERT_TRUE(other.Ok);
        EXPECT_EQ(DifferenceInTime(other.Shown(), gif.Shown()), "");
      }
    }
  }
}

// The renderer draws a name from character cells drawn once each; a frame must come out as
// painting the whole name does, whatever ink of a character reaches past its cell (the bold
// face's r, k, T, J, j, Y, /, \ and | do): at the start and end of a name, between others, cut
// off at the edge, in every byte and colour, smoothed or not, on grey or dark, one frame after
// another through the same renderer.
TEST_F(GifExportTest, FramesFromCachedCharactersAreThoseOfPaintingTheName) {
  std::vector<std::string> names = {"",
                                    "r",
                                    "^1J^2Y^3j",
                                    "Jar",
                                    "a^1Jb^2Yc^3jd",
                                    "^4rk^5T/\\|^6r",
                                    "|||Tr",
                                    "Wi^1Glim^2mer^4quill ^^9!",
                                    LongName()};
  for (int colour = 0; colour < 10; ++colour) {
    for (int from = 0; from < 256; from += 32) {
      std::string name = "^" + std::to_string(colour);
      for (int b = from; b < from + 32; ++b)
        if (b != 0) name += static_cast<char>(b);
      names.push_back(name);
    }
  }
  const int width = 341;
  for (const TColor back : {BackColor, ScoreboardColor}) {
    for (const bool smooth : {true, false}) {
      QFont font = NameFont();
      if (!smooth) font.setStyleStrategy(QFont::NoAntialias);
      const std::vector<QRgb> palette = PreviewPalette(back);
      // The nearest colour of the palette, the first of equals.
      std::map<QRgb, std::uint8_t> nearest;
      const auto index = [&](QRgb rgb) {
        if (const auto it = nearest.find(rgb); it != nearest.end()) return it->second;
        int best = 0, bestDistance = 1 << 30;
        for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
          const int dr = qRed(rgb) - qRed(palette[i]), dg = qGreen(rgb) - qGreen(palette[i]),
                    db = qBlue(rgb) - qBlue(palette[i]);
          if (dr * dr + dg * dg + db * db < bestDistance) {
            bestDistance = dr * dr + dg * dg + db * db;
            best = i;
          }
        }
        return nearest[rgb] = static_cast<std::uint8_t>(best);
      };
      TPreviewRenderer one(font, 1, width, back), four(font, 4, width, back);
      for (const std::string& name : names) {
        QImage painted(width, 20, QImage::Format_RGB32);
        {
          QPainter painter(&painted);
          DrawPreview(painter, painted.rect(), font, name, back);
        }
        for (const int scale : {1, 4}) {
          SCOPED_TRACE(testing::Message() << "name " << name.substr(0, 12) << ", scale " << scale
                                          << ", smooth " << smooth << ", back " << back);
          const std::vector<std::uint8_t>& drawn = (scale == 1 ? one : four).Render(name);
          ASSERT_EQ(drawn.size(), static_cast<std::size_t>(width * 20 * scale * scale));
          std::size_t differences = 0;
          for (std::size_t i = 0; i < drawn.size(); ++i) {
            const int x = static_cast<int>(i % (width * scale)) / scale;
            const int y = static_cast<int>(i / (width * scale)) / scale;
            differences += drawn[i] != index(painted.pixel(x, y));
          }
          EXPECT_EQ(differences, 0u);
        }
      }
    }
  }
}

void GifExportTest::ExpectSameAsStrip(const std::vector<std::uint32_t>& picture,
                                      const std::string& name, int width) {
  TNamePreview strip;
  strip.resize(width, 20);
  strip.ShowName(name);
  const QImage shown = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(width, 20));
  int pure = 0, mismatched = 0, farShades = 0;
  std::set<std::uint32_t> seen;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t gif = picture[static_cast<std::size_t>(y * width + x)];
      const std::uint32_t strip = shown.pixel(x, y) & 0xFFFFFF;
      seen.insert(gif);
      if (Colours.contains(strip)) {
        pure += strip != 0xAFAFAF;
        mismatched += gif != strip;
      } else {
        for (int shift : {0, 8, 16})
          if (std::abs(int(gif >> shift & 0xFF) - int(strip >> shift & 0xFF)) > 12) {
            ++farShades;
            break;
          }
      }
    }
  }
  EXPECT_GT(pure, 50);
  EXPECT_EQ(mismatched, 0);
  EXPECT_EQ(farShades, 0);
  // White, red, green, blue and the ! in colour 9.
  for (std::uint32_t c : {0xFFFFFFu, 0xFF0000u, 0x00FF00u, 0x0000FFu, 0xE0E0E0u})
    EXPECT_TRUE(seen.contains(c)) << std::hex << c;
}

}  // namespace
}  // namespace gq
