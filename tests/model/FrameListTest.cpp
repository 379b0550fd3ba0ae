/*
 * Checks the arithmetic and ordering of the frame list. Each list test builds its own list,
 * changes it through appends, inserts or removals, and reads it back by index, so no state passes
 * between tests. The capacity test is one running sequence: its later numbers depend on the frames
 * added before.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Constants.h"
#include "model/FrameList.h"

using namespace gq;

TEST(FrameList, MinDelayIsOneWaitUnitRaisedToTens) {
  EXPECT_EQ(ComputeMinDelay(AnimFPS), 20);
  EXPECT_EQ(ComputeMinDelay(50), 10);  // exactly 10: left as it is
  EXPECT_EQ(ComputeMinDelay(25), 20);
}

TEST(FrameList, CapacityGrowsByTheDocumentsRules) {
  TFrameList list;
  EXPECT_EQ(list.Capacity(), 50);
  for (int i = 0; i < 50; ++i) list.Append({i, "f" + std::to_string(i)});
  EXPECT_EQ(list.Capacity(), 50);
  list.Append({50, "f50"});
  EXPECT_EQ(list.Capacity(), 100);
  for (int i = 0; i <= 50; ++i) {
    EXPECT_EQ(list.Delay(i), i);
    EXPECT_EQ(list.Name(i), "f" + std::to_string(i));
  }

  // A paste that does not fit makes room for itself and 50 more.
  list.InsertFrames(1, std::vector<TCfg>(60, TCfg{5, "p"}));
  // 51 frames held plus 60 pasted make 111, over the capacity of 100, so it becomes 111 + 50 =
  // 161.
  EXPECT_EQ(list.CfgCount(), 111);
  EXPECT_EQ(list.Capacity(), 161);
  EXPECT_EQ(list.Name(0), "f0");
  EXPECT_EQ(list.Name(1), "p");
  EXPECT_EQ(list.Name(61), "f1");

  // Never shrinks.
  list.Clear();
  EXPECT_EQ(list.CfgCount(), 0);
  EXPECT_EQ(list.Capacity(), 161);
}

TEST(FrameList, InsertAndRemoveKeepOrder) {
  TFrameList list;
  list.Append({1, "a"});
  list.Append({2, "c"});
  list.Insert(1, {3, "b"});
  list.Insert(0, {4, "z"});
  ASSERT_EQ(list.CfgCount(), 4);
  EXPECT_EQ(list.Name(0), "z");
  EXPECT_EQ(list.Name(2), "b");
  list.Remove(1, 2);
  ASSERT_EQ(list.CfgCount(), 2);
  EXPECT_EQ(list.Name(0), "z");
  EXPECT_EQ(list.Name(1), "c");
}

TEST(FrameList, TotalDurationDoesNotOverflow) {
  TFrameList list;
  EXPECT_EQ(list.TotalDuration(), 0);
  constexpr auto big = std::numeric_limits<std::int32_t>::max();
  list.Append({big, "a"});
  list.Append({big, "b"});
  list.Append({-5, "c"});
  // The sum needs 64 bits: 2 * 2147483647 - 5 = 4294967289.
  EXPECT_EQ(list.TotalDuration(), 2LL * big - 5);
}
