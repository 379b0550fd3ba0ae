#include <gtest/gtest.h>

#include <string>

#include "ui/frames/FrameCommands.h"

using namespace gq;

namespace {

// A list of frames named by one letter each, all of delay 40.
struct Grid {
  TFrameList Cfgs;
  TFrameCommands Cmd{Cfgs};

  explicit Grid(std::string names = "") {
    for (char c : names) Cfgs.Append({40, std::string(1, c)});
  }

  std::string Names() const {
    std::string s;
    for (const TCfg& c : Cfgs.ToVector()) s += c.Name;
    return s;
  }
  std::pair<int, int> Sel() const { return {Cmd.Top(), Cmd.Bottom()}; }
};

}  // namespace

TEST(FrameCommands, AnEmptyListHasTheHeaderAndTheEmptyRowSelected) {
  Grid g;
  EXPECT_EQ(g.Cmd.RowCount(), 2);
  EXPECT_EQ(g.Sel(), std::pair(1, 1));
  EXPECT_FALSE(g.Cmd.CanGridAction());
  g.Cmd.Add({40, "a"});
  EXPECT_EQ(g.Names(), "a");
  EXPECT_EQ(g.Sel(), std::pair(2, 2));  // the new empty row
}

TEST(FrameCommands, AddInsertsBeforeTheBottomRowAndSelectsTheRowBelow) {
  Grid g("abcd");
  g.Cmd.Select(2, 3);
  g.Cmd.Add({40, "x"});
  EXPECT_EQ(g.Names(), "abxcd");
  EXPECT_EQ(g.Sel(), std::pair(4, 4));
  g.Cmd.Add({40, "y"});  // repeated Adds go in order before the same frame
  EXPECT_EQ(g.Names(), "abxycd");
  EXPECT_EQ(g.Sel(), std::pair(5, 5));
}

TEST(FrameCommands, AddGrowsTheCapacityBy50WhenFull) {
  Grid g(std::string(49, 'a'));
  g.Cmd.SelectRow(g.Cmd.EmptyRow());
  g.Cmd.Add({40, "b"});
  EXPECT_EQ(g.Cfgs.Capacity(), 50);
  g.Cmd.Add({40, "c"});
  EXPECT_EQ(g.Cfgs.Capacity(), 100);
  EXPECT_EQ(g.Names(), std::string(49, 'a') + "bc");
}

TEST(FrameCommands, SelectionIsHeldWithinTheFrameAndEmptyRows) {
  Grid g("abc");
  g.Cmd.Select(0, 9);
  EXPECT_EQ(g.Sel(), std::pair(1, 4));
  g.Cmd.SelectRow(2);
  g.Cmd.ExtendTo(0);  // extending never reaches the header
  EXPECT_EQ(g.Sel(), std::pair(1, 2));
  EXPECT_EQ(g.Cmd.Selection().Anchor, 2);
}

TEST(FrameCommands, CanGridActionNeedsAFrameRowInTheSelection) {
  Grid g("abc");
  const struct {
    int Top, Bottom;
    bool Can;
    int Count;
  } cases[] = {
      {1, 1, true, 1}, {4, 4, false, 0}, {3, 4, true, 1}, {1, 4, true, 3}, {2, 3, true, 2}};
  for (const auto& c : cases) {
    g.Cmd.Select(c.Top, c.Bottom);
    EXPECT_EQ(g.Cmd.CanGridAction(), c.Can) << c.Top << ".." << c.Bottom;
    EXPECT_EQ(g.Cmd.SelectedFrameCount(), c.Count) << c.Top << ".." << c.Bottom;
  }
}

TEST(FrameCommands, TakeBackRemovesTheBottomFrameAndKeepsItsRowSelected) {
  Grid g("abcd");
  g.Cmd.Select(1, 3);
  const auto taken = g.Cmd.TakeBack();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Name, "c");
  EXPECT_EQ(g.Names(), "abd");  // the other selected frames stay
  EXPECT_EQ(g.Sel(), std::pair(3, 3));
  g.Cmd.Add(*taken);  // the next Add puts it back where it was
  EXPECT_EQ(g.Names(), "abcd");

  g.Cmd.SelectAll();  // Ctrl+A, then Enter: the bottom row is the empty row
  EXPECT_FALSE(g.Cmd.TakeBack());
  EXPECT_EQ(g.Names(), "abcd");
  EXPECT_EQ(g.Sel(), std::pair(1, 5));
}

TEST(FrameCommands, DeleteSelectsTheRowWhereTheBlockBegan) {
  Grid g("abc");
  g.Cmd.SelectRow(1);
  EXPECT_TRUE(g.Cmd.GridDelete());
  EXPECT_EQ(g.Names(), "bc");
  EXPECT_EQ(g.Sel(), std::pair(1, 1));
  g.Cmd.SelectRow(2);  // the last frame: the empty row follows
  g.Cmd.GridDelete();
  EXPECT_EQ(g.Names(), "b");
  EXPECT_EQ(g.Sel(), std::pair(2, 2));
  EXPECT_FALSE(g.Cmd.GridDelete());  // only the empty row selected
}

TEST(FrameCommands, SelectAllThenDeleteRemovesEveryFrame) {
  Grid g("abc");
  g.Cmd.SelectAll();
  EXPECT_TRUE(g.Cmd.GridDelete());
  EXPECT_EQ(g.Cmd.RowCount(), 2);
  EXPECT_EQ(g.Sel(), std::pair(1, 1));
  EXPECT_EQ(g.Cfgs.TotalDuration(), 0);
}

TEST(FrameCommands, CopyOfARangeEndingInTheEmptyRowCopiesOnlyFrames) {
  Grid g("abc");
  g.Cmd.Select(2, 4);
  EXPECT_FALSE(g.Cmd.GridCopy());  // Copy changes nothing
  ASSERT_EQ(g.Cmd.GridClip().size(), 2u);
  g.Cmd.SelectRow(g.Cmd.EmptyRow());
  EXPECT_TRUE(g.Cmd.GridPaste());
  EXPECT_EQ(g.Names(), "abcbc");
  EXPECT_EQ(g.Sel(), std::pair(4, 5));
}

TEST(FrameCommands, PasteBeforeOneRowOrOverARangeAndSelectsWhatItPut) {
  Grid g("abcde");
  g.Cmd.SelectRow(1);
  g.Cmd.GridCopy();

  g.Cmd.SelectRow(3);  // one row: insert before it, it stays
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "abacde");
  EXPECT_EQ(g.Sel(), std::pair(3, 3));
  g.Cmd.GridPaste();  // again: after the frame it pasted, not over it
  EXPECT_EQ(g.Names(), "abaacde");
  EXPECT_EQ(g.Sel(), std::pair(4, 4));

  g.Cmd.Select(5, 6);  // a range: replaced
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "abaaae");
  EXPECT_EQ(g.Sel(), std::pair(5, 5));
}

TEST(FrameCommands, PastingAgainGoesOnInOrderUntilTheSelectionMoves) {
  Grid g("xyz");
  g.Cmd.Select(1, 2);
  g.Cmd.GridCopy();
  g.Cmd.SelectRow(g.Cmd.EmptyRow());
  g.Cmd.GridPaste();
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "xyzxyxy");
  EXPECT_EQ(g.Sel(), std::pair(6, 7));
  g.Cmd.GridCopy();  // the block itself copied: the next paste still goes after it
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "xyzxyxyxy");

  g.Cmd.Select(4, 5);  // chosen by the user: replaced
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "xyzxyxyxy");
  EXPECT_EQ(g.Sel(), std::pair(4, 5));
  g.Cmd.ExtendTo(5);  // the same rows, but chosen again: replaced, not added to
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "xyzxyxyxy");
}

TEST(FrameCommands, CutAndPasteElsewhereMovesTheFrames) {
  Grid g("abcde");
  g.Cmd.Select(2, 3);
  EXPECT_TRUE(g.Cmd.GridCut());
  EXPECT_EQ(g.Names(), "ade");
  EXPECT_EQ(g.Sel(), std::pair(2, 2));
  g.Cmd.SelectRow(g.Cmd.EmptyRow());
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "adebc");
}

TEST(FrameCommands, TheClipboardHoldsCopiesAndPasteKeepsIt) {
  Grid g("ab");
  g.Cmd.SelectRow(1);
  g.Cmd.GridCopy();
  g.Cfgs.SetDelay(0, 99);
  EXPECT_EQ(g.Cmd.GridClip()[0].Delay, 40);
  EXPECT_FALSE(Grid().Cmd.GridPaste());  // nothing to paste
  g.Cmd.GridPaste();
  g.Cmd.GridPaste();
  EXPECT_EQ(g.Names(), "aaab");
  EXPECT_EQ(g.Cmd.GridClip().size(), 1u);
}
