#include <gtest/gtest.h>

#include "ui/frames/FrameCommands.h"

using namespace gq;

// Paste and Delete over every shape a selection can take in the grid of frames A, B, C, D
// (rows 1 to 4, the empty row 5), with the frame clipboard holding X, Y.

namespace {

struct Shape {
  const char* What;
  int Top, Bottom;
  const char* AfterPaste;
  int PasteTop, PasteBottom;  // the pasted frames
  const char* AfterDelete;
  int DeleteSelects;
};

const Shape Shapes[] = {
    // One frame row: Paste inserts before it; Delete removes it and selects what followed.
    {"OneRow", 2, 2, "AXYBCD", 2, 3, "ACD", 2},
    {"FirstRow", 1, 1, "XYABCD", 1, 2, "BCD", 1},
    {"LastFrameRow", 4, 4, "ABCXYD", 4, 5, "ABC", 4},
    // A range: Paste replaces it.
    {"Range", 2, 3, "AXYD", 2, 3, "AD", 2},
    {"RangeWithTheEmptyRow", 3, 5, "ABXY", 3, 4, "AB", 3},
    {"EverythingWithTheEmptyRow", 1, 5, "XY", 1, 2, "", 1},
    // The empty row alone: Paste appends; Delete has no frame to remove.
    {"TheEmptyRowAlone", 5, 5, "ABCDXY", 5, 6, "ABCD", 5},
};

std::string Names(const TFrameList& cfgs) {
  std::string s;
  for (int i = 0; i < cfgs.CfgCount(); ++i) s += cfgs.Name(i);
  return s;
}

class SelectionShapes : public testing::TestWithParam<Shape> {
 protected:
  // The frames A to D with X and Y on the frame clipboard.
  void SetUp() override {
    for (const char* n : {"A", "B", "C", "D", "X", "Y"}) Cfgs.Append({100, n});
    Commands.Select(5, 6);
    Commands.GridCopy();
    ASSERT_EQ(Commands.GridClip().size(), 2u);
    ASSERT_TRUE(Commands.GridDelete());
    ASSERT_EQ(Names(Cfgs), "ABCD");
  }

  TFrameList Cfgs;
  TFrameCommands Commands{Cfgs};
};

TEST_P(SelectionShapes, PasteAndDelete) {
  const Shape& s = GetParam();
  const TFrameList before = Cfgs;

  Commands.Select(s.Top, s.Bottom);
  EXPECT_TRUE(Commands.GridPaste());
  EXPECT_EQ(Names(Cfgs), s.AfterPaste);
  EXPECT_EQ(Commands.Top(), s.PasteTop);
  EXPECT_EQ(Commands.Bottom(), s.PasteBottom);

  Cfgs = before;
  Commands.Select(s.Top, s.Bottom);
  EXPECT_EQ(Commands.GridDelete(), s.Top != 5);
  EXPECT_EQ(Names(Cfgs), s.AfterDelete);
  EXPECT_EQ(Commands.Top(), s.DeleteSelects);
  EXPECT_EQ(Commands.Bottom(), s.DeleteSelects);
  EXPECT_EQ(Commands.RowCount(), Cfgs.CfgCount() + 2);
}

INSTANTIATE_TEST_SUITE_P(Table, SelectionShapes, testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.What); });

}  // namespace
