#include <gtest/gtest.h>

#include "ui/frames/DelayFrames.h"
#include "ui/frames/DelayRules.h"

using namespace gq;

// Every rounding the delay dialogs do, with the answers worked out by hand from exact
// arithmetic. The factors are doubles, so 1.1 is a little above 1.1: products that look like
// exact halves lie just above (or, for divisors, just below) them, and only a product formed
// in extended precision rounds them the right way.

TEST(DelayTables, ModifyDelayRounding) {
  const struct {
    TDelayResult row;
    double factor;
    int before, after;
  } cases[] = {
      // Exact halves go to the even neighbour.
      {DelayMultiply, 1.5, 25, 38},
      {DelayMultiply, 1.5, 35, 52},
      {DelayMultiply, 1.5, 45, 68},
      {DelayMultiply, 0.5, 41, 20},
      {DelayMultiply, 0.5, 43, 22},
      {DelayMultiply, 0.5, 61, 30},
      {DelayDivide, 4, 90, 22},
      {DelayDivide, 4, 110, 28},
      {DelayDivide, 2, 45, 22},
      {DelayDivide, 2, 47, 24},
      // Halves only in appearance: the double factor moves them off the half.
      {DelayMultiply, 1.1, 35, 39},
      {DelayMultiply, 1.3, 25, 33},
      {DelayMultiply, 0.9, 25, 23},
      {DelayDivide, 0.4, 27, 67},
      {DelayDivide, 0.4, 31, 77},
      // Below the minimum and above the top.
      {DelayDivide, 4, 30, 20},
      {DelayMultiply, 0.1, 199, 20},
      {DelayMultiply, 100, 601, 60000},
      {DelayDivide, 0.1, 6001, 60000},
  };
  for (const auto& c : cases) {
    TDelayInputs in;
    in.Multiply = in.Divide = c.factor;
    EXPECT_EQ(ModifiedDelay(c.row, c.before, in, 20, 60000), c.after)
        << (c.row == DelayMultiply ? "multiply " : "divide ") << c.before << " by " << c.factor;
  }
}

TEST(DelayTables, NewDurationRounding) {
  const struct {
    std::vector<int> before;
    int total;
    std::vector<int> after;
  } cases[] = {
      {{40, 40, 40}, 100, {33, 33, 33}},  // each by itself: the total becomes 99
      {{25, 35}, 90, {38, 52}},           // ratio 1.5: both halves to even
      {{10, 30}, 50, {20, 38}},           // 12.5 is raised to the minimum
      {{45, 15}, 30, {22, 20}},           // ratio 0.5
      {{40}, 70000, {70000}},             // no upper bound
      {{0, 100}, 50, {20, 50}},           // a frame of 0 comes out at the minimum
  };
  for (const auto& c : cases) {
    TFrameList cfgs;
    for (int d : c.before) cfgs.Append({d, "a"});
    EXPECT_FALSE(ScaleDelays(cfgs, 0, cfgs.CfgCount(), c.total, 20).has_value());
    EXPECT_EQ(Delays(cfgs), c.after) << "total " << c.total;
  }
  // Only the frames given change.
  TFrameList part = Frames({40, 40, 40, 40});
  ScaleDelays(part, 1, 2, 40, 20);
  EXPECT_EQ(Delays(part), (std::vector<int>{40, 20, 20, 40}));
}
