/*
 * Checks the arithmetic behind delay edits: one delay changed by an operation and its amount, a
 * range of frames modified or scaled to a new total, the limits of the duration field, and factors
 * typed with a decimal comma. Frames builds the lists and Delays reads them back, so results
 * compare as plain vectors. The minimum of 20 and the top of 60000 are passed in by the tests.
 */
#include <gtest/gtest.h>

#include "ui/frames/DelayFrames.h"
#include "ui/frames/DelayRules.h"

using namespace gq;

TEST(DelayRules, EachRowOfModifyDelay) {
  TDelayInputs in;
  // The amounts all differ, so a row that read the wrong one would show: 100 minus 30 gives 70,
  // while 15 would give 85.
  in.Plus = 15;
  in.Minus = 30;
  in.Multiply = 1.5;
  in.Divide = 4;
  in.Equal = 77;
  const struct {
    TDelayResult Row;
    int Before, After;
  } cases[] = {
      {DelayMultiply, 25, 38}, {DelayMultiply, 35, 52},  // halves to even
      {DelayDivide, 90, 22},   {DelayDivide, 110, 28},
      {DelayDivide, 40, 20},   {DelayDivide, 60, 20},      // 15 is raised to the minimum
      {DelayPlus, 40, 55},     {DelayPlus, 59990, 60000},  // held to 60000
      {DelayMinus, 40, 20},    {DelayMinus, 100, 70},      // plus and minus use their own amounts
      {DelayEqual, 40, 77},    {DelayEqual, 0, 77},
      {DelayPlus, 0, 20},  // a script's 0 comes out at the minimum
      {DelayMultiply, 0, 20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModifiedDelay(c.Row, c.Before, in, 20, 60000), c.After)
        << c.Row << " on " << c.Before;
  }
}

TEST(DelayRules, AnAmountTypedBelowTheMinimumIsAddedAsTyped) {
  TDelayInputs in;
  in.Plus = 5;
  EXPECT_EQ(ModifiedDelay(DelayPlus, 40, in, 20, 60000), 45);
  // The limit applies to the result, not to the amount: 40 - 100 = -60 is raised to 20, while 40 +
  // 5 above stays 45.
  in.Plus = -100;
  EXPECT_EQ(ModifiedDelay(DelayPlus, 40, in, 20, 60000), 20);
}

TEST(DelayRules, RoundHalfEvenFromExtendedPrecision) {
  EXPECT_EQ(RoundHalfEven(2.5L), 2);
  EXPECT_EQ(RoundHalfEven(3.5L), 4);
  EXPECT_EQ(RoundHalfEven(-2.5L), -2);
  EXPECT_EQ(RoundHalfEven(2.4999L), 2);
  // 0.1 as a double is a little above 0.1: 5 * it is just above 0.5 in extended precision.
  EXPECT_EQ(RoundHalfEven(5.0L * static_cast<long double>(0.1)), 1);
}

TEST(DelayRules, ModifyDelaysChangesOnlyTheGivenFrames) {
  TFrameList cfgs = Frames({40, 40, 40});
  ModifyDelays(cfgs, 1, 2, DelayEqual, TDelayInputs{0, 0, 1, 1, 100}, 20, 60000);
  EXPECT_EQ(Delays(cfgs), (std::vector<int>{40, 100, 100}));
}

TEST(DelayRules, NewDurationScalesEachFrameByItself) {
  TFrameList cfgs = Frames({40, 40, 40});
  // The ratio is 100/120, so each 40 becomes 33.3 and rounds to 33; the lost millisecond is not
  // handed to another frame. A false result means no error text came back.
  EXPECT_FALSE(ScaleDelays(cfgs, 0, 3, 100, 20));
  EXPECT_EQ(Delays(cfgs), (std::vector<int>{33, 33, 33}));
  EXPECT_EQ(cfgs.TotalDuration(), 99);

  TFrameList one = Frames({40});
  ScaleDelays(one, 0, 1, 3600000, 20);  // no upper bound here
  EXPECT_EQ(Delays(one), (std::vector<int>{3600000}));

  TFrameList mixed = Frames({0, 100});
  ScaleDelays(mixed, 0, 2, 50, 20);  // 0 stays 0 by the ratio and is raised to the minimum
  EXPECT_EQ(Delays(mixed), (std::vector<int>{20, 50}));
}

TEST(DelayRules, NewDurationOverFramesOfDelayZeroFailsAndChangesNothing) {
  TFrameList cfgs = Frames({0, 0});
  // The old total of 0 is the divisor: 40/0 and 0/0 are different floating point errors, hence the
  // two messages.
  EXPECT_EQ(ScaleDelays(cfgs, 0, 2, 40, 20), "Floating point division by zero");
  EXPECT_EQ(ScaleDelays(cfgs, 0, 2, 0, 20), "Invalid floating point operation");
  EXPECT_EQ(Delays(cfgs), (std::vector<int>{0, 0}));
}

TEST(DelayRules, TheDurationFieldOpensOnTheSelectionsTotal) {
  const TFrameList cfgs = Frames({40, 0, 0, 3000000, 3000000});
  const struct {
    int First, Count, Min, Value;
  } cases[] = {
      {0, 1, 20, 40},       // a single 40 ms frame
      {1, 2, 40, 40},       // all zero: N x the minimum
      {3, 2, 40, 3600000},  // above the top
  };
  for (const auto& c : cases) {
    // The minimum is the frame count times 20, and the selection's total is held between it and
    // 3600000: 0 opens as 40, and 6000000 as 3600000.
    const TDurationField f = DurationField(cfgs, c.First, c.Count, 20);
    EXPECT_EQ(f.MinValue, c.Min);
    EXPECT_EQ(f.MaxValue, 3600000);
    EXPECT_EQ(f.Value, c.Value);
  }
}

TEST(DelayRules, FactorTextParsingAndFormatting) {
  EXPECT_EQ(ParseFactor("1,5"), 1.5);
  EXPECT_EQ(ParseFactor(" 2 "), 2.0);
  EXPECT_EQ(ParseFactor(",5"), 0.5);
  EXPECT_EQ(ParseFactor("1E2"), 100.0);
  // A dot is refused here, although the key filter turns a typed dot into a comma.
  for (const char* bad : {"", "abc", "1.5", "1,5,5", ",", "inf", "nan", "0x10"}) {
    EXPECT_FALSE(ParseFactor(bad)) << bad;
  }
  EXPECT_EQ(FormatFactor(1.0 + 0.1), "1,1");
  EXPECT_EQ(FormatFactor(100), "100");
  EXPECT_EQ(FormatFactor(1.0 / 3), "0,333333333333333");
}

TEST(DelayRules, FactorKeysLeavingAndArrows) {
  EXPECT_EQ(FilterFactorChar('7'), '7');
  EXPECT_EQ(FilterFactorChar(','), ',');
  EXPECT_EQ(FilterFactorChar('.'), ',');
  EXPECT_FALSE(FilterFactorChar('a'));
  EXPECT_FALSE(FilterFactorChar('\b'));

  const struct {
    const char* Text;
    const char* Exit;
    const char* Up;
    const char* Down;
  } cases[] = {
      {"1", "1", "1,1", "0,9"},
      {"", "1", "1,1", "0,9"},  // not a number: 1
      {"abc", "1", "1,1", "0,9"},
      {"99,95", "99,95", "100", "99,85"},
      {"0,1", "0,1", "0,2", "0,1"},
      {"500", "100", "100", "499,9"},  // no upper check on the way down
      {"0,01", "0,1", "0,11", "0,1"},  // nor a lower one on the way up
  };
  // Leaving the field holds the factor to 0.1 through 100. Up adds 0.1 and checks only the top, so
  // 99.95 gives 100; Down subtracts 0.1 and checks only the bottom, so 0.01 gives 0.1.
  for (const auto& c : cases) {
    EXPECT_EQ(FactorOnExit(c.Text), c.Exit) << c.Text;
    EXPECT_EQ(FactorUp(c.Text), c.Up) << c.Text;
    EXPECT_EQ(FactorDown(c.Text), c.Down) << c.Text;
  }
}
