/*
 * Checks the effects that turn one name into a series of frames, singly and chained into
 * sequences. Fixed tables compare names, delays, counts and error texts with values worked out by
 * hand. The property tests then run every effect over random names, write the frames as a script
 * and read them back. Sources are in internal encoding, with colour marks as bytes 0 to 9, while
 * frame names come out with caret codes, so helpers convert between the two. The generators have
 * fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/Names.h"
#include "model/effects/Effects.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"
#include "support/MarkNotation.h"

using namespace gq;

namespace {

std::string M(const char* text) { return WithMarks(text); }

// Sets options through the same text reader that is under test, so it can only build values that
// reader accepts; cases that need a refused value write the fields directly. EXPECT is used
// because ASSERT needs a function returning void, so a bad setting is reported and the rest are
// still applied.
TEffectOptions With(std::initializer_list<std::pair<TEffectOption, const char*>> settings) {
  TEffectOptions options;
  for (const auto& [option, text] : settings) {
    const auto error = SetEffectOption(options, option, text);
    EXPECT_FALSE(error) << *error;
  }
  return options;
}

std::vector<std::string> Names(const TEffectResult& result) {
  std::vector<std::string> names;
  for (const TCfg& frame : result.Frames) names.push_back(frame.Name);
  return names;
}

using enum TEffectOption;

// The source used by most cases: a in red, b in white, c in green.
const std::string Abc = M("<1>a<7>b<2>c");

// Source is in internal encoding and Expected in caret codes. The expected names are in normal
// form: no code where the colour stays the same, and none for a leading colour 7.
struct TEffectCase {
  const char* Label;
  TEffectKind Kind;
  std::string Source;
  TEffectOptions Options;
  std::vector<std::string> Expected;
};

}  // namespace

// A wrong frame count fails along with a wrong name, because the whole list of names is compared.
// Bouncing runs leave out the repeated ends: a sweep over 4 characters gives 4 + 2 = 6 frames, and
// one over a single character gives 1.
TEST(Effects, MakeTheFramesOfEachEffect) {
  // In a cycle, character i of frame f takes palette entry (i - f) modulo the palette size, or i +
  // f when reversed: with 1,2,3 the first character of frame 1 gets entry 2, colour 3. A gradient
  // shifts its finished row of colours the same way, modulo the length of the name. A scroll has
  // one frame for each character of the name plus the gap, and the gap's blanks are colour 7, as
  // the typing cursor is.
  const TEffectCase cases[] = {
      {"cycle runs toward the end",
       TEffectKind::Cycle,
       "abcd",
       With({{Palette, "1,2,3"}}),
       {"^1a^2b^3c^1d", "^3a^1b^2c^3d", "^2a^3b^1c^2d"}},
      {"cycle reversed",
       TEffectKind::Cycle,
       "abcd",
       With({{Palette, "1,2,3"}, {Reverse, "1"}}),
       {"^1a^2b^3c^1d", "^2a^3b^1c^2d", "^3a^1b^2c^3d"}},
      {"cycle of one colour", TEffectKind::Cycle, "ab", With({{Palette, "5"}}), {"^5ab"}},
      {"sweep over the base colours",
       TEffectKind::Sweep,
       Abc,
       With({{Color, "4"}}),
       {"^4a^7b^2c", "^1a^4b^2c", "^1a^7b^4c"}},
      {"sweep of width 2 stops at the end",
       TEffectKind::Sweep,
       Abc,
       With({{Color, "4"}, {Width, "2"}}),
       {"^4ab^2c", "^1a^4bc", "^1a^7b^4c"}},
      {"sweep bouncing runs back",
       TEffectKind::Sweep,
       "abcd",
       With({{Bounce, "1"}, {Color, "3"}}),
       {"^3a^7bcd", "a^3b^7cd", "ab^3c^7d", "abc^3d", "ab^3c^7d", "a^3b^7cd"}},
      {"sweep with the default white highlight",
       TEffectKind::Sweep,
       M("<1>ab"),
       {},
       {"a^1b", "^1a^7b"}},
      {"sweep of one character bouncing",
       TEffectKind::Sweep,
       "a",
       With({{Bounce, "1"}, {Color, "7"}}),
       {"a"}},
      {"sweep of a mostly white name highlights in yellow",
       TEffectKind::Sweep,
       M("a<1>b<7>c"),
       {},
       {"^3a^1b^7c", "a^3b^7c", "a^1b^3c"}},
      {"fade", TEffectKind::Fade, Abc, With({{Palette, "1,3,2"}}), {"^1abc", "^3abc", "^2abc"}},
      {"fade bouncing",
       TEffectKind::Fade,
       "ab",
       With({{Palette, "1,3,2,5"}, {Bounce, "1"}}),
       {"^1ab", "^3ab", "^2ab", "^5ab", "^2ab", "^3ab"}},
      {"type", TEffectKind::Type, Abc, {}, {"^1a", "^1a^7b", "^1a^7b^2c"}},
      {"type with a cursor",
       TEffectKind::Type,
       Abc,
       With({{Cursor, "_"}}),
       {"^1a^7_", "^1a^7b_", "^1a^7b^2c^7_"}},
      {"scroll in a window as wide as the name",
       TEffectKind::Scroll,
       M("<1>ab"),
       With({{Gap, "1"}}),
       {"^1ab", "^1b^7 ", " ^1a"}},
      {"scroll wider than the padded text wraps",
       TEffectKind::Scroll,
       M("<1>ab"),
       With({{Gap, "0"}, {Width, "3"}}),
       {"^1aba", "^1bab"}},
      {"scroll with the default gap",
       TEffectKind::Scroll,
       "ab",
       With({{Width, "1"}}),
       {"a", "b", " ", " ", " "}},
      {"flash in black", TEffectKind::Flash, Abc, {}, {"^1a^7b^2c", "^0abc"}},
      {"flash in a colour", TEffectKind::Flash, Abc, With({{Color, "7"}}), {"^1a^7b^2c", "abc"}},
      {"sparkle that never fires",
       TEffectKind::Sparkle,
       Abc,
       With({{Chance, "0"}, {Frames, "2"}}),
       {"^1a^7b^2c", "^1a^7b^2c"}},
      {"sparkle that always fires",
       TEffectKind::Sparkle,
       Abc,
       With({{Chance, "1"}, {Frames, "3"}, {Palette, "6"}}),
       {"^6abc", "^6abc", "^6abc"}},
      {"cycle going round twice",
       TEffectKind::Cycle,
       "ab",
       With({{Palette, "1,2"}, {Rounds, "2"}}),
       {"^1a^2b", "^2a^1b", "^1a^2b", "^2a^1b"}},
      {"cycle holding each colour",
       TEffectKind::Cycle,
       "ab",
       With({{Palette, "1,2"}, {HoldEach, "2"}}),
       {"^1a^2b", "^1a^2b", "^2a^1b", "^2a^1b"}},
      {"fade bouncing, held and twice round",
       TEffectKind::Fade,
       "a",
       With({{Palette, "1,2,3"}, {Bounce, "1"}, {HoldEach, "2"}, {Rounds, "2"}}),
       {"^1a", "^1a", "^2a", "^2a", "^3a", "^3a", "^2a", "^2a", "^1a", "^1a", "^2a", "^2a", "^3a",
        "^3a", "^2a", "^2a"}},
      {"type with a cursor blinking",
       TEffectKind::Type,
       "ab",
       With({{Cursor, "_"}, {Blink, "2"}}),
       {"a_", "ab_", "ab", "ab_", "ab", "ab_"}},
      {"type blinks only with a cursor",
       TEffectKind::Type,
       "ab",
       With({{Blink, "2"}}),
       {"a", "ab"}},
      {"gradient: once round the name by default",
       TEffectKind::Gradient,
       M("<4>abcd"),
       With({{Palette, "1,2"}}),
       {"^1ab^2cd", "^2a^1bc^2d", "^2ab^1cd", "^1a^2bc^1d"}},
      {"gradient of one frame, a still picture",
       TEffectKind::Gradient,
       "abcd",
       With({{Palette, "1,2"}, {Frames, "1"}}),
       {"^1ab^2cd"}},
      {"gradient moving toward the end",
       TEffectKind::Gradient,
       "abcd",
       With({{Palette, "1,2"}, {Frames, "3"}}),
       {"^1ab^2cd", "^2a^1bc^2d", "^2ab^1cd"}},
      {"gradient moving toward the start",
       TEffectKind::Gradient,
       "abcd",
       With({{Palette, "1,2"}, {Frames, "2"}, {Reverse, "1"}}),
       {"^1ab^2cd", "^1a^2bc^1d"}},
      {"gradient coming back",
       TEffectKind::Gradient,
       "abcd",
       With({{Palette, "1,2"}, {Frames, "3"}, {Bounce, "1"}}),
       {"^1ab^2cd", "^2a^1bc^2d", "^2ab^1cd", "^2a^1bc^2d"}},
  };
  for (const TEffectCase& c : cases) {
    // Bounce is applied before holding, and holding before rounds: palette 1,2,3 bouncing is
    // 1,2,3,2, held twice it is 8 frames, and two rounds make the 16 expected above.
    const TEffectResult result = MakeEffect(c.Kind, c.Source, c.Options);
    EXPECT_EQ(result.Error, "") << c.Label;
    EXPECT_EQ(Names(result), c.Expected) << c.Label;
  }
}

TEST(Effects, GradientSpreadsThePaletteInEvenRuns) {
  // Character i of n takes palette[floor(i * k / n)], worked out by hand.
  struct {
    // N is the number of visible characters. With N = 5 and 3 colours, i * 3 / 5 rounds down to 0,
    // 0, 1, 1, 2, which gives runs of 2, 2 and 1.
    int N;
    std::vector<int> Palette;
    std::vector<int> Expected;
  } cases[] = {
      {1, {1, 2, 3}, {1}},                       // one character: the first colour
      {2, {1, 2, 3, 4, 5}, {1, 3}},              // more colours than characters: some left out
      {3, {4, 5, 6, 7, 8, 9}, {4, 6, 8}},        //
      {6, {1, 2, 3}, {1, 1, 2, 2, 3, 3}},        // n a multiple of k: equal runs
      {4, {5, 6}, {5, 5, 6, 6}},                 //
      {5, {1, 2, 3}, {1, 1, 2, 2, 3}},           // not a multiple: the runs differ by one
      {7, {1, 2}, {1, 1, 1, 1, 2, 2, 2}},        //
      {8, {1, 2, 3}, {1, 1, 1, 2, 2, 2, 3, 3}},  //
      {3, {9}, {9, 9, 9}},                       // one colour
      {0, {1, 2}, {}},                           // nothing to colour
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GradientColors(c.N, c.Palette), c.Expected) << c.N;
    // A name without visible characters is refused by MakeEffect, so an empty row can only be
    // checked on GradientColors itself.
    if (c.N == 0) continue;
    // The effect's one frame draws the same runs, whatever the name's own colours.
    TEffectOptions options;
    options.Palette = c.Palette;
    options.Frames = 1;
    // The leading mark gives the name a colour of its own, 3, which the gradient has to replace in
    // every character.
    const std::string source = M("<3>") + std::string(static_cast<std::size_t>(c.N), 'x');
    const TEffectResult result = MakeEffect(TEffectKind::Gradient, source, options);
    ASSERT_EQ(result.Frames.size(), 1u);
    std::vector<int> drawn;
    // Reading the drawn glyphs back gives one colour per character, even where the name leaves out
    // a code because the colour did not change.
    for (const auto& glyph : NameGlyphs(result.Frames[0].Name)) drawn.push_back(glyph.Color);
    EXPECT_EQ(drawn, c.Expected) << c.N;
    EXPECT_EQ(result.Warning, "") << "one frame is a still name on purpose";
  }
}

TEST(Effects, RoundsHoldEachAndBlinksCountFrames) {
  // The counts multiply: 2 colours, 5 rounds and a hold of 3 make 2 * 5 * 3 = 30. Bouncing n
  // frames gives 2n - 2, so the default fade of 6 gives 10, but a single frame stays 1. Typing
  // adds two frames for each blink, one without the cursor and one with it: 5 + 2 * 3 = 11. The
  // unset gradient takes the 5 characters of the name, hence 2 * 5 - 2 = 8.
  struct {
    const char* Label;
    TEffectKind Kind;
    TEffectOptions Options;
    std::size_t Frames;
  } cases[] = {
      {"cycle of 6", TEffectKind::Cycle, {}, 6},
      {"cycle 3 rounds", TEffectKind::Cycle, With({{Rounds, "3"}}), 18},
      {"cycle held 4", TEffectKind::Cycle, With({{HoldEach, "4"}}), 24},
      {"cycle of 2, 5 rounds held 3", TEffectKind::Cycle,
       With({{Palette, "1,2"}, {Rounds, "5"}, {HoldEach, "3"}}), 30},
      {"fade of 6 bouncing", TEffectKind::Fade, With({{Bounce, "1"}}), 10},
      {"fade bouncing 2 rounds held 2", TEffectKind::Fade,
       With({{Bounce, "1"}, {Rounds, "2"}, {HoldEach, "2"}}), 40},
      {"type of 5 blinking 3", TEffectKind::Type, With({{Cursor, "|"}, {Blink, "3"}}), 11},
      {"gradient of 12 bouncing", TEffectKind::Gradient, With({{Frames, "12"}, {Bounce, "1"}}), 22},
      {"gradient of 1 bouncing", TEffectKind::Gradient, With({{Frames, "1"}, {Bounce, "1"}}), 1},
      {"gradient once round bouncing", TEffectKind::Gradient, With({{Bounce, "1"}}), 8},
  };
  for (const auto& c : cases) {
    const TEffectResult result = MakeEffect(c.Kind, "Glimm", c.Options);
    EXPECT_EQ(result.Error, "") << c.Label;
    EXPECT_EQ(result.Frames.size(), c.Frames) << c.Label;
  }
  // The whole name stays for the hold each time it shows, with its cursor or without.
  const TEffectResult blink =
      MakeEffect(TEffectKind::Type, "ab", With({{Cursor, "_"}, {Blink, "1"}, {Hold, "500"}}));
  std::vector<int> delays;
  for (const TCfg& frame : blink.Frames) delays.push_back(frame.Delay);
  // The frames are "a_", "ab_", "ab" and "ab_". Only the first shows part of the name and keeps
  // the plain delay, so the total is 100 + 3 * 500 = 1600.
  EXPECT_EQ(delays, (std::vector<int>{100, 500, 500, 500}));
  EXPECT_EQ(blink.TotalDuration, 1600);
}

TEST(Effects, RefuseMoreFramesThanOneInsertTakes) {
  // The bound applies to the final count, after rounds, holding and bouncing, though each option
  // is within its own range. The default fade's 6 * 100000 * 100000 frames do not fit in 32 bits,
  // so the product has to be formed in a wider type for the message to be right. Two typed
  // characters with 50000 blinks give 2 + 2 * 50000 = 100002.
  const struct {
    const char* Label;
    TEffectKind Kind;
    TEffectOptions Options;
    const char* Error;
  } cases[] = {
      {"a cycle of 32 colours 5000 times round", TEffectKind::Cycle,
       With({{Palette, "1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2"},
             {Rounds, "5000"}}),
       "the effect would make 160000 frames; at most 100000 go in at once"},
      {"rounds and hold together", TEffectKind::Fade,
       With({{Rounds, "100000"}, {HoldEach, "100000"}}),
       "the effect would make 60000000000 frames; at most 100000 go in at once"},
      {"a gradient of the most frames bouncing", TEffectKind::Gradient,
       With({{Frames, "100000"}, {Bounce, "1"}}),
       "the effect would make 199998 frames; at most 100000 go in at once"},
      {"a type blinking too often", TEffectKind::Type, With({{Cursor, "_"}, {Blink, "50000"}}),
       "the effect would make 100002 frames; at most 100000 go in at once"},
  };
  for (const auto& c : cases) {
    const TEffectResult result = MakeEffect(c.Kind, "ab", c.Options);
    EXPECT_EQ(result.Error, c.Error) << c.Label;
    EXPECT_TRUE(result.Frames.empty()) << c.Label;
  }
  // Right at the bound is allowed.
  EXPECT_EQ(MakeEffect(TEffectKind::Gradient, "ab", With({{Frames, "100000"}})).Frames.size(),
            100000u);
}

TEST(Effects, DelaysAreHeldAsTheDelayFieldHoldsThem) {
  // Delays are clamped to 20 to 60000 rather than refused. Digits beyond the range of an int count
  // as a very large or very small delay, so they end at the nearer bound and not at a wrapped
  // value.
  struct {
    const char* Delay;
    int Expected;
  } cases[] = {{"100", 100},
               {"5", 20},
               {"-3", 20},
               {"60001", 60000},
               {"20", 20},
               // Past the range of an int, as the delay field holds them.
               {"99999999999", 60000},
               {"-99999999999", 20}};
  for (const auto& c : cases) {
    const TEffectResult result = MakeEffect(TEffectKind::Flash, "ab", With({{Delay, c.Delay}}));
    ASSERT_EQ(result.Frames.size(), 2u);
    EXPECT_EQ(result.Frames[0].Delay, c.Expected) << c.Delay;
    EXPECT_EQ(result.Frames[1].Delay, c.Expected) << c.Delay;
    EXPECT_EQ(result.TotalDuration, 2 * c.Expected);
    // The reader for the delay field has to agree with the effects, or the field would show a
    // delay other than the one the frames get.
    EXPECT_EQ(ReadHeldDelay(c.Delay), c.Expected) << c.Delay;
  }
  // Text that is not wholly a number gives no value at all, which keeps it apart from a number out
  // of range. A leading blank or a unit is enough to refuse it.
  for (const char* text : {"", "x", "1.5", "100ms", " 100"})
    EXPECT_EQ(ReadHeldDelay(text), std::nullopt) << text;
}

// A sparkle's frames count twice, drawn at random and then named; the other effects' once.
TEST(Effects, TellTheirProgressAndStopWhenAsked) {
  // The seed fixes the random drawing, so the run with a callback can be compared with a later run
  // without one.
  TEffectOptions sparkle = With({{Frames, "50"}, {Seed, "7"}});
  const struct {
    TEffectKind Kind;
    TEffectOptions Options;
    std::int64_t Steps;
  } cases[] = {{TEffectKind::Sparkle, sparkle, 100}, {TEffectKind::Cycle, {}, 6}};
  for (const auto& c : cases) {
    std::vector<std::pair<std::int64_t, std::int64_t>> told;
    const TEffectResult result =
        MakeEffect(c.Kind, Abc, c.Options, [&](std::int64_t done, std::int64_t total) {
          // Returning true lets the work go on; the first false ends it.
          told.emplace_back(done, total);
          return true;
        });
    ASSERT_EQ(told.size(), static_cast<std::size_t>(c.Steps));
    // There is one call per step, with done running from 1 to the total and the total the same
    // throughout. For the sparkle, the pairs run from (1, 100) to (100, 100).
    for (std::size_t i = 0; i < told.size(); ++i)
      EXPECT_EQ(told[i], std::make_pair(static_cast<std::int64_t>(i + 1), c.Steps));
    EXPECT_FALSE(result.Stopped);
    // Listening to the progress must not change the frames, in particular not the order of the
    // sparkle's random draws.
    EXPECT_EQ(Names(result), Names(MakeEffect(c.Kind, Abc, c.Options)));
  }

  // Stopped while drawing and while naming: no frames, a reason, and no more questions.
  for (const std::int64_t stopAt : {1, 30, 70, 100}) {
    // Steps 1 to 50 draw the sparkle and 51 to 100 name its frames, so 1 and 30 stop the first
    // pass and 70 and 100 the second. A stop at 100 still gives no frames, although the last step
    // had been reached.
    std::int64_t asked = 0;
    const TEffectResult result =
        MakeEffect(TEffectKind::Sparkle, Abc, sparkle, [&](std::int64_t done, std::int64_t) {
          ++asked;
          return done < stopAt;
        });
    // Equality shows that the callback was not asked again after it returned false.
    EXPECT_EQ(asked, stopAt);
    EXPECT_TRUE(result.Stopped);
    EXPECT_TRUE(result.Frames.empty());
    EXPECT_EQ(result.Error, "stopped before all the frames were made");
    EXPECT_EQ(result.TotalDuration, 0);
  }
}

// The hold replaces the delay of the frame that completes the name: 100 + 100 + 1000 = 1200 by
// default. It is clamped to the same 60000 as a delay, even when its digits exceed an int.
TEST(Effects, TypeHoldsItsLastFrame) {
  const TEffectResult byDefault = MakeEffect(TEffectKind::Type, "abc", {});
  ASSERT_EQ(byDefault.Frames.size(), 3u);
  EXPECT_EQ(byDefault.Frames[0].Delay, 100);
  EXPECT_EQ(byDefault.Frames[1].Delay, 100);
  EXPECT_EQ(byDefault.Frames[2].Delay, 1000);
  EXPECT_EQ(byDefault.TotalDuration, 1200);

  const TEffectResult held =
      MakeEffect(TEffectKind::Type, "ab", With({{Hold, "90000"}, {Delay, "50"}}));
  EXPECT_EQ(held.Frames[0].Delay, 50);
  EXPECT_EQ(held.Frames[1].Delay, 60000);
  EXPECT_EQ(MakeEffect(TEffectKind::Type, "ab", With({{Hold, "123456789012"}})).Frames[1].Delay,
            60000);
}

TEST(Effects, ReportTheLongestName) {
  const TEffectResult result = MakeEffect(TEffectKind::Cycle, "abcd", With({{Palette, "1,2,3"}}));
  // LongestName counts the bytes with the colour codes, here 4 codes of 2 bytes plus 4 characters.
  // LongestChars counts just the visible ones.
  EXPECT_EQ(result.LongestName, 12);  // "^1a^2b^3c^1d"
  EXPECT_EQ(result.LongestChars, 4);
}

TEST(Effects, RefuseWhatCannotMakeFrames) {
  // 255 characters is the longest name allowed, so one added cursor is already too much.
  const std::string full(255, 'x');
  // The lambdas fill the fields directly because SetEffectOption would refuse such values before
  // MakeEffect saw them; this shows that MakeEffect checks for itself. The caret cases turn on
  // colour: a caret and a digit of one colour have no code between them and would read back as a
  // code. Scrolling "5x^" with no gap reaches this in its second frame, "x^5", and a fade reaches
  // it by giving one colour to characters that differed in the source.
  struct {
    const char* Label;
    TEffectKind Kind;
    std::string Source;
    TEffectOptions Options;
    const char* Error;
  } cases[] = {
      {"empty name", TEffectKind::Cycle, "", {}, "the name has no visible character"},
      {"marks only", TEffectKind::Fade, M("<1><2>"), {}, "the name has no visible character"},
      {"empty palette", TEffectKind::Cycle, "ab",
       [] {
         TEffectOptions o;
         o.Palette = {};
         return o;
       }(),
       "the palette is empty"},
      {"palette code 10", TEffectKind::Sparkle, "ab",
       [] {
         TEffectOptions o;
         o.Palette = {1, 10};
         return o;
       }(),
       "palette code 10 is not 0 to 9"},
      {"33 colours", TEffectKind::Fade, "ab",
       [] {
         TEffectOptions o;
         o.Palette.assign(33, 4);
         return o;
       }(),
       "the palette holds at most 32 colours, not 33"},
      {"width 0", TEffectKind::Sweep, "ab",
       [] {
         TEffectOptions o;
         o.Width = 0;
         return o;
       }(),
       "width must be at least 1, not \"0\""},
      {"a cursor past 255 characters", TEffectKind::Type, full, With({{Cursor, "_"}}),
       "a frame would have 256 characters; a name holds at most 255"},
      {"a scroll window past 255 characters", TEffectKind::Scroll, "ab", With({{Width, "300"}}),
       "a frame would have 300 characters; a name holds at most 255"},
      // Frames whose "^" would run into a digit of its colour, which reads back as a code.
      {"a digit cursor after a caret", TEffectKind::Type, "x^", With({{Cursor, "5"}}),
       "a frame would show \"^5\" in one colour, which the game reads as a colour code"},
      {"a scroll that wraps a caret onto a digit", TEffectKind::Scroll, "5x^", With({{Gap, "0"}}),
       "a frame would show \"^5\" in one colour, which the game reads as a colour code"},
      {"a fade over a caret and a digit apart in colour",
       TEffectKind::Fade,
       M("a^<1>5"),
       {},
       "a frame would show \"^5\" in one colour, which the game reads as a colour code"},
      {"a flash over them",
       TEffectKind::Flash,
       M("a^<1>5"),
       {},
       "a frame would show \"^5\" in one colour, which the game reads as a colour code"},
  };
  for (const auto& c : cases) {
    const TEffectResult result = MakeEffect(c.Kind, c.Source, c.Options);
    EXPECT_EQ(result.Error, c.Error) << c.Label;
    // A refusal leaves nothing half made: no frames and no duration go with the error.
    EXPECT_TRUE(result.Frames.empty()) << c.Label;
    EXPECT_EQ(result.TotalDuration, 0) << c.Label;
  }
  // A caret and a digit in different colours keep a code between them, and so their meaning.
  const TEffectResult cycle = MakeEffect(TEffectKind::Cycle, "a^5", With({{Palette, "1,2"}}));
  EXPECT_EQ(cycle.Error, "");
  // In "^2^^15" the first two bytes are a code, the next caret is the character it colours, and
  // "^1" is the code for the 5. The byte after a code is taken as a character, so the reading is
  // not ambiguous.
  EXPECT_EQ(Names(cycle), (std::vector<std::string>{"^1a^2^^15", "^2a^1^^25"}));
  // A 255-character name fits as long as nothing is added to it.
  EXPECT_EQ(MakeEffect(TEffectKind::Type, full, {}).Frames.size(), 255u);
}

TEST(Effects, WarnWhenEveryFrameLooksTheSame) {
  // The warning looks at what the frames show, not at how many there are or which options made
  // them. Scrolling "aaa" without a gap gives three frames that read alike, so it warns, while
  // typing always shows a growing name.
  struct {
    const char* Label;
    TEffectKind Kind;
    std::string Source;
    TEffectOptions Options;
    bool Warned;
  } cases[] = {
      {"a white highlight over a white name", TEffectKind::Sweep, "Glimmer", With({{Color, "7"}}),
       true},
      {"the default highlight over a white name", TEffectKind::Sweep, "Glimmer", {}, false},
      {"a black flash over a black name", TEffectKind::Flash, M("<0>ab"), {}, true},
      {"a cycle of one colour repeated", TEffectKind::Cycle, "ab", With({{Palette, "2,2"}}), true},
      {"a cycle of two colours", TEffectKind::Cycle, "ab", With({{Palette, "1,2"}}), false},
      {"a scroll of one letter repeated", TEffectKind::Scroll, "aaa", With({{Gap, "0"}}), true},
      // Only a blank changes colour: its bytes differ, what it draws does not.
      {"a highlight over a blank", TEffectKind::Sweep, M("<1>a<2> "), With({{Color, "1"}}), true},
      {"type", TEffectKind::Type, "ab", {}, false},
  };
  for (const auto& c : cases) {
    const TEffectResult result = MakeEffect(c.Kind, c.Source, c.Options);
    EXPECT_EQ(result.Error, "") << c.Label;
    EXPECT_FALSE(result.Frames.empty()) << c.Label;
    // A warning comes with frames and an empty error: the result is usable, it just does not move.
    EXPECT_EQ(result.Warning,
              c.Warned ? "every frame looks the same: the name will not change" : "")
        << c.Label;
  }
  // A refusal is not also a warning.
  EXPECT_EQ(MakeEffect(TEffectKind::Fade, "", {}).Warning, "");

  // The default highlight is 7 unless 7 is the commonest colour of the name, where it would not
  // show, and then it is 3. In the next case 1 colours two characters and 7 one, so 7 can be used.
  EXPECT_EQ(SweepDefaultColor("ab"), 3);
  EXPECT_EQ(SweepDefaultColor(M("<1>ab<7>c")), 7);
  EXPECT_EQ(SweepDefaultColor(M("<0>a<7>b")), 7);  // a tie goes to the lower code
}

TEST(EffectOptions, ReadFromTextOrSayWhatIsWrong) {
  // These are the limits of the options taken alone. Width 300 is accepted here although a scroll
  // refuses it later, since a frame of that width would pass 255 characters.
  struct {
    TEffectOption Option;
    const char* Text;
    const char* Error;  // nullptr: accepted, and written back the same
  } cases[] = {
      {Palette, "1,3,2", nullptr},
      {Palette, "0", nullptr},
      {Palette, "", "the palette is empty"},
      {Palette, "1,,2", "palette code \"\" is not 0 to 9"},
      {Palette, "1,2,", "palette code \"\" is not 0 to 9"},
      {Palette, "1,12", "palette code \"12\" is not 0 to 9"},
      {Palette, "1,-1", "palette code \"-1\" is not 0 to 9"},
      {Palette, "a", "palette code \"a\" is not 0 to 9"},
      {Width, "-2", "width must be at least 1, not \"-2\""},
      {Width, "3", nullptr},
      {Color, "10", "color must be 0 to 9, not \"10\""},
      {Delay, "fast", "delay must be a whole number, not \"fast\""},
      {Chance, "1.5", "chance must be a number from 0 to 1, not \"1.5\""},
      {Chance, "0.25", nullptr},
      {Seed, "4294967295", nullptr},
      {Seed, "-1", "seed must be a whole number from 0 to 4294967295, not \"-1\""},
      {Cursor, "_", nullptr},
      {Cursor, "ab", "cursor must be one character, not \"ab\""},
      {Frames, "0", "frames must be a whole number from 1 to 100000, not \"0\""},
      {Gap, "-1", "gap must be a whole number from 0 to 255, not \"-1\""},
      {Gap, "256", "gap must be a whole number from 0 to 255, not \"256\""},
      {Frames, "100000", nullptr},
      {Frames, "100001", "frames must be a whole number from 1 to 100000, not \"100001\""},
      {Width, "300", nullptr},
      {Width, "0", "width must be at least 1, not \"0\""},
      // Delays are held when the frames are made, not refused.
      {Delay, "5", nullptr},
      {Hold, "999999", nullptr},
      {Palette, "1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2", nullptr},
      {Palette, "1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3",
       "the palette holds at most 32 colours, not 33"},
      {Bounce, "1", nullptr},
      {Bounce, "yes", "bounce is on (1) or off (0), not \"yes\""},
      {Rounds, "3", nullptr},
      {Rounds, "0", "rounds must be a whole number from 1 to 100000, not \"0\""},
      {HoldEach, "100000", nullptr},
      {HoldEach, "100001", "hold-each must be a whole number from 1 to 100000, not \"100001\""},
      {HoldEach, "slow", "hold-each must be a whole number from 1 to 100000, not \"slow\""},
      {Blink, "0", nullptr},
      {Blink, "-1", "blink must be a whole number from 0 to 100000, not \"-1\""},
  };
  for (const auto& c : cases) {
    // Fresh options for each case, so a value set by an earlier one cannot pass for this one.
    TEffectOptions options;
    const auto error = SetEffectOption(options, c.Option, c.Text);
    if (c.Error) {
      EXPECT_EQ(error.value_or("accepted"), c.Error) << c.Text;
    } else {
      EXPECT_FALSE(error) << c.Text;
      // Writing the option back gives the same text, which also shows that delay 5 and hold 999999
      // are stored unchanged and clamped only when frames are made.
      EXPECT_EQ(EffectOptionText(options, c.Option), c.Text);
    }
  }
}

TEST(EffectTable, NamesEveryEffectWithTheOptionsItTakes) {
  std::vector<std::string> names;
  for (const TEffectInfo& info : EffectTable()) names.push_back(info.Name);
  // The order is checked too, not just the set of names.
  EXPECT_EQ(names, (std::vector<std::string>{"cycle", "sweep", "fade", "type", "scroll", "flash",
                                             "sparkle", "gradient"}));
  EXPECT_TRUE(EffectTakes(TEffectKind::Gradient, Frames));
  EXPECT_TRUE(EffectTakes(TEffectKind::Gradient, Bounce));
  EXPECT_TRUE(EffectTakes(TEffectKind::Fade, HoldEach));
  EXPECT_FALSE(EffectTakes(TEffectKind::Sweep, Rounds));
  EXPECT_EQ(FindEffectOption("hold-each"), HoldEach);
  // Frames left unset take each effect's own default.
  EXPECT_EQ(MakeEffect(TEffectKind::Sparkle, "ab", {}).Frames.size(), 12u);
  EXPECT_EQ(MakeEffect(TEffectKind::Gradient, "ab", {}).Frames.size(), 2u);
  // The double quote is dropped before the characters are counted, so this name has 4 and the
  // gradient gets 4 frames, not 5.
  EXPECT_EQ(MakeEffect(TEffectKind::Gradient, M("<1>a<2>b<3>c\"d"), {}).Frames.size(), 4u);
  EXPECT_TRUE(EffectTakes(TEffectKind::Cycle, Reverse));
  EXPECT_FALSE(EffectTakes(TEffectKind::Cycle, Bounce));
  EXPECT_TRUE(EffectTakes(TEffectKind::Sparkle, Seed));
  EXPECT_FALSE(EffectTakes(TEffectKind::Flash, Palette));
  for (const TEffectInfo& info : EffectTable()) {
    // Looking up each name must lead back to its own entry, so no two effects can share a name.
    EXPECT_EQ(FindEffect(info.Name), info.Kind);
    EXPECT_TRUE(EffectTakes(info.Kind, Delay)) << info.Name;
  }
}

namespace {

// The visible characters of a name in internal encoding, with their colours.
std::vector<std::pair<char, int>> Cells(const std::string& internal) {
  std::vector<std::pair<char, int>> cells;
  // Text before the first mark is in colour 7.
  int color = 7;
  for (char b : internal) {
    // Where char is signed, a byte such as 0x80 is negative and would pass for a mark without the
    // cast.
    if (static_cast<unsigned char>(b) <= 9)
      color = b;
    else
      cells.push_back({b, color});
  }
  return cells;
}

std::string Text(const std::vector<std::pair<char, int>>& cells) {
  std::string text;
  for (const auto& c : cells) text += c.first;
  return text;
}

// Random sources in internal encoding: letters, digits, spaces and high bytes, with marks
// scattered (runs of marks and marks at the end included). No caret, so that a character can
// never be read back as a code.
std::string RandomSource(std::mt19937& gen) {
  static const std::string alphabet = "abcXYZ 0123456789 \x80\xA9\xFF";
  std::string source;
  // At least one character and at most 40, so a source is neither refused as empty nor near the
  // limit of 255.
  const int length = 1 + static_cast<int>(gen() % 40);
  for (int i = 0; i < length; ++i) {
    // Before about a third of the characters a raw byte 0 to 9 goes in as a mark.
    if (gen() % 3 == 0) source += static_cast<char>(gen() % 10);
    source += alphabet[gen() % alphabet.size()];
  }
  if (gen() % 4 == 0) source += static_cast<char>(gen() % 10);
  return source;
}

std::string RandomPalette(std::mt19937& gen) {
  std::string palette;
  // One to six codes, so the palette is never empty and stays far below the limit of 32.
  const int length = 1 + static_cast<int>(gen() % 6);
  for (int i = 0; i < length; ++i) {
    if (i) palette += ',';
    palette += static_cast<char>('0' + gen() % 10);
  }
  return palette;
}

// The mapping the frames of a sparkle are made with, from the seed.
std::vector<std::vector<int>> SparkleColours(std::uint32_t seed, int frames, double chance,
                                             const std::vector<int>& palette,
                                             const std::vector<int>& base) {
  // The standard fixes the output of mt19937 for a seed but not that of the library's
  // distributions, so scaling the raw numbers by hand gives the same colours on every platform.
  std::mt19937 gen(seed);
  std::vector<std::vector<int>> out;
  for (int f = 0; f < frames; ++f) {
    std::vector<int> colours;
    for (int b : base) {
      // The raw number divided by 2^32 lies from 0 up to but not including 1. Chance 0 therefore
      // never fires, chance 1 always does, and the palette index below stays under the palette's
      // size.
      const double u = gen() / 4294967296.0;
      // A second number is drawn only when the character sparkles. One draw more or less would
      // shift all later colours, so the effect has to draw in just this order: frame by frame,
      // character by character.
      colours.push_back(
          u < chance ? palette[static_cast<std::size_t>(gen() / 4294967296.0 * palette.size())]
                     : b);
    }
    out.push_back(colours);
  }
  return out;
}

}  // namespace

TEST(EffectProperties, HoldOverRandomNames) {
  // The fixed seed gives the same 300 names and options in each run.
  std::mt19937 gen(20261216);
  for (int round = 0; round < 300; ++round) {
    const std::string source = RandomSource(gen);
    const auto base = Cells(source);
    const std::string text = Text(base);
    const int gap = static_cast<int>(gen() % 4);
    const int width = 1 + static_cast<int>(gen() % 8);
    // Elements of a braced list are evaluated from left to right, so the random draws keep a fixed
    // order. The temporary strings behind c_str() live until the whole statement ends, which
    // covers the call to With.
    const TEffectOptions options = With({{Palette, RandomPalette(gen).c_str()},
                                         {Gap, std::to_string(gap).c_str()},
                                         {Width, std::to_string(width).c_str()},
                                         {Bounce, gen() % 2 ? "1" : "0"},
                                         {Reverse, gen() % 2 ? "1" : "0"},
                                         {Seed, std::to_string(gen()).c_str()}});

    for (const TEffectInfo& info : EffectTable()) {
      const TEffectResult result = MakeEffect(info.Kind, source, options);
      // None of these sources may be refused: they have characters, stay short and hold no caret
      // that could meet a digit.
      ASSERT_EQ(result.Error, "") << info.Name;
      ASSERT_FALSE(result.Frames.empty()) << info.Name;
      for (std::size_t f = 0; f < result.Frames.size(); ++f) {
        const std::string& name = result.Frames[f].Name;
        const std::string internal = StrToCol(name);
        // Reading a name and writing it again gives the same bytes only if it holds no needless
        // code.
        EXPECT_EQ(ColToStr(internal), name) << info.Name << ": not in normal form";
        const std::string shown = Text(Cells(internal));
        switch (info.Kind) {
          case TEffectKind::Type:
            // With no cursor set, frame f shows the first f + 1 characters and there are no
            // blinking frames after them.
            EXPECT_EQ(shown, text.substr(0, f + 1)) << info.Name;
            break;
          case TEffectKind::Scroll: {
            const std::string padded = text + std::string(static_cast<std::size_t>(gap), ' ');
            std::string window;
            // The window starts at character f of the padded text and wraps as often as its width
            // asks: "ab" with gap 0 and width 3 shows "aba" first. The padded text has at least
            // one character, so the modulo is never by zero.
            for (int j = 0; j < width; ++j) window += padded[(f + j) % padded.size()];
            EXPECT_EQ(shown, window) << info.Name;
            break;
          }
          default:
            // The remaining effects only recolour, so the characters are those of the source in
            // each frame.
            EXPECT_EQ(shown, text) << info.Name;
        }
      }

      // Saved and loaded again, the frames come back as they were; the last frame's delay is
      // not written, so the reader gives it the minimum.
      TFrameList list;
      for (const TCfg& frame : result.Frames) list.Append(frame);
      const TReadResult back = ReadScript(WriteScript(list, 125), {});
      // ASSERT stops here on a different count, because the loop below indexes both lists by the
      // count of one.
      ASSERT_EQ(back.Frames.CfgCount(), list.CfgCount()) << info.Name;
      for (int i = 0; i < list.CfgCount(); ++i) {
        EXPECT_EQ(back.Frames.Name(i), list.Name(i)) << info.Name;
        if (i + 1 < list.CfgCount()) {
          EXPECT_EQ(back.Frames.Delay(i), list.Delay(i)) << info.Name;
        }
      }
    }
  }
}

TEST(EffectProperties, SparkleFollowsItsSeed) {
  std::mt19937 gen(7);
  for (int round = 0; round < 50; ++round) {
    const std::string source = RandomSource(gen);
    std::vector<int> base;
    for (const auto& c : Cells(source)) base.push_back(c.second);
    const std::uint32_t seed = gen();
    // Eleven values from 0.0 to 1.0 in tenths, so both the sparkle that never fires and the one
    // that always does can come up.
    const double chance = (gen() % 11) / 10.0;
    const std::vector<int> palette = {static_cast<int>(gen() % 10), 3, 9};
    TEffectOptions options;
    options.Palette = palette;
    options.Chance = chance;
    options.Frames = 5;
    options.Seed = seed;

    const TEffectResult result = MakeEffect(TEffectKind::Sparkle, source, options);
    // The colours are computed separately from the effect, by the reference mapping above, so a
    // change in the order or number of its draws shows up here.
    const auto expected = SparkleColours(seed, 5, chance, palette, base);
    ASSERT_EQ(result.Frames.size(), 5u);
    for (int f = 0; f < 5; ++f) {
      std::vector<int> shown;
      for (const auto& c : Cells(StrToCol(result.Frames[f].Name))) shown.push_back(c.second);
      EXPECT_EQ(shown, expected[f]) << "seed " << seed << " frame " << f;
    }
    // Made again from the same options the frames are equal, so no random state is carried from
    // one call to the next.
    EXPECT_EQ(Names(MakeEffect(TEffectKind::Sparkle, source, options)), Names(result));
  }
}

namespace {

// Sources with everything a pasted or hand-made name might hold: quotes, line breaks, carets
// before digits, marks, blanks and high bytes.
std::string HostileSource(std::mt19937& gen) {
  // The caret and the double quote stand twice, which makes them twice as likely as the other
  // bytes. Bytes 1 and 7 act as colour marks.
  static const std::string alphabet = "ab Z5^^\"\"\r\n\x01\x07\xFF";
  // Lengths run from 0 to 11, so empty names come up and the refusal is tested along with the
  // frames.
  std::string source(gen() % 12, ' ');
  for (char& c : source) c = alphabet[gen() % alphabet.size()];
  return source;
}

}  // namespace

TEST(EffectProperties, NoFrameHoldsAQuoteOrALineBreakAndEveryScriptReadsBack) {
  const std::string cursors = "_5^\"\r\n";
  std::mt19937 gen(18);
  // Counts the runs that gave frames. There are 2000 * 8 = 16000 runs, and the last check wants
  // more than 7000 of them to succeed.
  int made = 0;
  for (int round = 0; round < 2000; ++round) {
    const std::string source = HostileSource(gen);
    std::string kept;  // the source's characters without the bytes no name holds
    for (const auto& [c, colour] : Cells(source))
      if (c != '"' && c != '\r' && c != '\n') kept += c;
    TEffectOptions options = With({{Palette, RandomPalette(gen).c_str()},
                                   {Gap, std::to_string(gen() % 3).c_str()},
                                   {Width, std::to_string(1 + gen() % 4).c_str()},
                                   {Bounce, gen() % 2 ? "1" : "0"},
                                   {Frames, "3"},
                                   {Seed, std::to_string(gen()).c_str()}});
    // Delays of whole 50 ms read back exactly.
    options.Delay = 50 * static_cast<int>(1 + gen() % 40);
    // From 50 to 2000 ms, in steps of 50 like the delay.
    options.Hold = 50 * static_cast<int>(1 + gen() % 40);
    if (gen() % 2) options.Cursor = static_cast<unsigned char>(cursors[gen() % cursors.size()]);
    // Such a cursor matters to the type effect alone. The other effects run with the same options
    // and must not be refused because of it.
    const bool badCursor = options.Cursor && (*options.Cursor == '"' || *options.Cursor == '\r' ||
                                              *options.Cursor == '\n');

    for (const TEffectInfo& info : EffectTable()) {
      const std::string label = info.Name + (": " + testing::PrintToString(source));
      const TEffectResult result = MakeEffect(info.Kind, source, options);
      // This branch comes first because the effect reports a bad cursor even when the name has no
      // usable character either.
      if (info.Kind == TEffectKind::Type && badCursor) {
        EXPECT_EQ(result.Error,
                  "the cursor cannot be a double quote or a line break, which a script cannot "
                  "hold")
            << label;
      } else if (kept.empty()) {
        EXPECT_EQ(result.Error, "the name has no visible character") << label;
      }
      // Frames, or a reason why there are none.
      ASSERT_EQ(result.Frames.empty(), !result.Error.empty()) << label;
      // Runs refused for other reasons, such as a caret that would meet a digit, end here with
      // their message already checked.
      if (result.Frames.empty()) continue;
      ++made;

      TFrameList list;
      for (const TCfg& frame : result.Frames) {
        EXPECT_EQ(frame.Name.find_first_of("\"\r\n"), std::string::npos) << label;
        list.Append(frame);
      }
      // Typing and scrolling may show part of the name in the first frame; the others show every
      // kept character from the start.
      if (info.Kind != TEffectKind::Type && info.Kind != TEffectKind::Scroll) {
        EXPECT_EQ(Text(Cells(StrToCol(list.Name(0)))), kept) << label;
      }

      const std::string script = WriteScript(list, 125);
      // An empty text means that the console model finds no difference between the script and the
      // list. It is a second check besides the program's own reader.
      EXPECT_EQ(console::Mismatch(script, list, 125), "") << label;
      // Read back, the frames are the ones the effect made; the last one's delay is not written.
      const TFrameList back = ReadScript(script, {}).Frames;
      ASSERT_EQ(back.CfgCount(), list.CfgCount()) << label;
      for (int i = 0; i < list.CfgCount(); ++i) {
        EXPECT_EQ(back.Name(i), list.Name(i)) << label;
        if (i + 1 < list.CfgCount()) {
          EXPECT_EQ(back.Delay(i), list.Delay(i)) << label;
        }
      }
    }
  }
  // Most rounds make frames: the properties above are not met by refusing.
  EXPECT_GT(made, 2000 * 7 / 2);
}

TEST(EffectSequence, FramesAreTheStepsFramesOneAfterAnother) {
  // The pairs mix options that change the count, the delays and the hold. The two sparkles differ
  // in seed, so each step has to start its own random sequence instead of going on with the one
  // before.
  const std::vector<std::vector<TEffectStep>> sequences = {
      {{TEffectKind::Type, With({{Cursor, "_"}, {Hold, "300"}})},
       {TEffectKind::Gradient, With({{Palette, "1,2,3"}, {Frames, "4"}})}},
      {{TEffectKind::Fade, With({{Palette, "4,5"}, {Rounds, "2"}})},
       {TEffectKind::Sweep, With({{Bounce, "1"}, {Delay, "40"}})},
       {TEffectKind::Flash, With({{Color, "3"}})}},
      {{TEffectKind::Sparkle, With({{Seed, "99"}, {Frames, "5"}})},
       {TEffectKind::Sparkle, With({{Seed, "100"}, {Frames, "3"}})}},
  };
  for (const std::vector<TEffectStep>& steps : sequences) {
    std::vector<std::string> expected;
    std::int64_t duration = 0;
    for (const TEffectStep& step : steps) {
      // Each step is made from the same source name, not from the last frame of the step before
      // it.
      const TEffectResult one = MakeEffect(step.Kind, Abc, step.Options);
      ASSERT_EQ(one.Error, "");
      for (const std::string& name : Names(one)) expected.push_back(name);
      duration += one.TotalDuration;
    }
    const TEffectResult result = MakeSequence(Abc, steps);
    EXPECT_EQ(result.Error, "");
    EXPECT_EQ(Names(result), expected);
    EXPECT_EQ(result.TotalDuration, duration);
  }

  // Written out by hand: a fade of one colour, then a flash.
  const TEffectResult small = MakeSequence(
      "ab", {{TEffectKind::Fade, With({{Palette, "4"}, {Delay, "50"}})}, {TEffectKind::Flash, {}}});
  // The fade of one colour gives one frame. The flash then shows the name in its own colour 7, not
  // in the 4 of the fade, followed by black.
  EXPECT_EQ(Names(small), (std::vector<std::string>{"^4ab", "ab", "^0ab"}));
  EXPECT_EQ(small.Frames[0].Delay, 50);
  // The longest values are taken over all steps: "^4ab" has 4 bytes and 2 visible characters.
  EXPECT_EQ(small.LongestName, 4);
  EXPECT_EQ(small.LongestChars, 2);
  // One step is the effect itself.
  EXPECT_EQ(Names(MakeSequence("ab", {{TEffectKind::Flash, {}}})),
            Names(MakeEffect(TEffectKind::Flash, "ab", {})));
}

TEST(EffectSequence, RefusalsNameTheStepAndTheWholeIsBounded) {
  // The field is set directly, so the quote reaches MakeSequence and the message can be seen to
  // carry the number of its step.
  TEffectOptions quoteCursor;
  quoteCursor.Cursor = '"';
  // Errors about one step begin with its number, counted from 1, while those about the name or the
  // sequence as a whole do not. The 255 limit counts visible characters: the fade puts codes
  // before 255 of them and passes, and the complaint is about step 2. The totals are added across
  // steps, so 60000 + 40001 is refused though each step alone is allowed.
  const struct {
    const char* Label;
    std::string Source;
    std::vector<TEffectStep> Steps;
    std::string Error;
  } cases[] = {
      {"no steps", "ab", {}, "there is no effect to make"},
      {"no visible character",
       M("<1>"),
       {{TEffectKind::Cycle, {}}, {TEffectKind::Flash, {}}},
       "the name has no visible character"},
      {"a step's option",
       "ab",
       {{TEffectKind::Flash, {}}, {TEffectKind::Type, quoteCursor}},
       "step 2: the cursor cannot be a double quote or a line break, which a script cannot hold"},
      {"a step's frame too long",
       std::string(255, 'x'),
       {{TEffectKind::Fade, {}}, {TEffectKind::Type, With({{Cursor, "_"}})}},
       "step 2: a frame would have 256 characters; a name holds at most 255"},
      {"more frames in all than one insert takes",
       "ab",
       {{TEffectKind::Sparkle, With({{Frames, "60000"}})},
        {TEffectKind::Gradient, With({{Frames, "40001"}})}},
       "the steps would make 100001 frames; at most 100000 go in at once"},
      {"too many steps", "ab",
       std::vector<TEffectStep>(static_cast<std::size_t>(MaxEffectSteps) + 1,
                                {TEffectKind::Flash, {}}),
       "a sequence holds at most 20 steps, not 21"},
  };
  for (const auto& c : cases) {
    const TEffectResult result = MakeSequence(c.Source, c.Steps);
    EXPECT_EQ(result.Error, c.Error) << c.Label;
    EXPECT_TRUE(result.Frames.empty()) << c.Label;
    EXPECT_EQ(result.TotalDuration, 0) << c.Label;
  }
  // 60000 + 40000 is exactly the bound, which is still accepted.
  EXPECT_EQ(MakeSequence("ab", {{TEffectKind::Sparkle, With({{Frames, "60000"}})},
                                {TEffectKind::Gradient, With({{Frames, "40000"}})}})
                .Frames.size(),
            100000u);
}

TEST(EffectSequence, WarnsOnlyWhenTheWholeNeverChanges) {
  // The default flash is black, so on a black name its two frames are the same.
  const std::string black = M("<0>ab");
  // Frames are compared across the whole sequence. Each of the two still gradients would warn when
  // made alone, but the change from colour 1 to colour 2 between them is visible, so together they
  // do not.
  struct {
    const char* Label;
    std::vector<TEffectStep> Steps;
    bool Warned;
  } cases[] = {
      {"two black flashes of a black name",
       {{TEffectKind::Flash, {}}, {TEffectKind::Flash, {}}},
       true},
      {"a still gradient, then the same in black",
       {{TEffectKind::Gradient, With({{Palette, "0"}})}, {TEffectKind::Flash, {}}},
       true},
      {"a black flash, then a red fade",
       {{TEffectKind::Flash, {}}, {TEffectKind::Fade, With({{Palette, "1"}})}},
       false},
      {"two still gradients of different colours",
       {{TEffectKind::Gradient, With({{Palette, "1"}})},
        {TEffectKind::Gradient, With({{Palette, "2"}})}},
       false},
  };
  for (const auto& c : cases) {
    const TEffectResult result = MakeSequence(black, c.Steps);
    EXPECT_EQ(result.Error, "") << c.Label;
    EXPECT_EQ(result.Warning,
              c.Warned ? "every frame looks the same: the name will not change" : "")
        << c.Label;
  }
}
