#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/editor/UndoRing.h"

namespace gq {
namespace {

TUndo Step(int n) { return {n, n + 1, "t" + std::to_string(n)}; }

// Pops until the ring is empty; the caret positions name the steps.
std::vector<int> PopAll(TUndoRing& ring) {
  std::vector<int> order;
  while (auto step = ring.Pop()) {
    EXPECT_EQ(step->CursorPos, step->FirstChar + 1);
    EXPECT_EQ(step->Text, "t" + std::to_string(step->FirstChar));
    order.push_back(step->FirstChar);
  }
  return order;
}

std::vector<int> Range(int from, int downTo) {
  std::vector<int> r;
  for (int i = from; i >= downTo; --i) r.push_back(i);
  return r;
}

TEST(UndoRing, StartsEmpty) {
  TUndoRing ring;
  EXPECT_FALSE(ring.CanUndo());
  EXPECT_FALSE(ring.Pop().has_value());
}

TEST(UndoRing, KeepsTheNewestFortyNineStepsNewestFirst) {
  // 49 fills the ring exactly; 50 and 171 wrap it once and several times.
  for (int pushed : {1, 49, 50, 171}) {
    TUndoRing ring;
    for (int i = 1; i <= pushed; ++i) ring.Push(Step(i));
    EXPECT_EQ(PopAll(ring), Range(pushed, std::max(1, pushed - 48))) << pushed;
    EXPECT_FALSE(ring.CanUndo());
  }
}

TEST(UndoRing, StepsTakenBackAreWrittenOver) {
  TUndoRing ring;
  for (int i = 1; i <= 5; ++i) ring.Push(Step(i));
  ring.Pop();
  ring.Pop();
  ring.Push(Step(10));
  EXPECT_EQ(PopAll(ring), (std::vector<int>{10, 3, 2, 1}));
  // Emptied, the ring fills again from where it stopped, across the end of its slots.
  for (int i = 100; i < 160; ++i) ring.Push(Step(i));
  EXPECT_EQ(PopAll(ring), Range(159, 111));
}

}  // namespace
}  // namespace gq
