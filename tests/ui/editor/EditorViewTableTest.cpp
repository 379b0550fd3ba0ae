#include <gtest/gtest.h>

#include <string>

#include "support/MarkNotation.h"
#include "ui/editor/NameEditor.h"

// Where the caret and the view's first position end up after the keys and pastes that move
// them, at the edges of a 100-pixel view. The glyph widths are chosen so that the limits land
// exactly on a character: "m" + nine 10-pixel letters is 96 pixels (the text room, the view less
// twice the margin), "i" + nine is 94 (the paste's room starting after the 2-pixel margin).

namespace gq {
namespace {

struct Widths : IGlyphWidths {
  int CharWidth(unsigned char b) const override {
    switch (b) {
      case 'W':
        return 20;
      case 'm':
        return 6;
      case 'i':
        return 4;
      default:
        return 10;
    }
  }
};

struct Host : IEditorHost {
  std::string Clipboard;
  int ViewWidth() const override { return 100; }
  std::string ClipboardText() const override { return Clipboard; }
};

// "{n}" stands for the colour mark n.
std::string Marks(const std::string& s) { return WithMarks(s, '{', '}'); }

struct ViewCase {
  const char* What;
  const char* Text;
  int Cursor, First, SelStart, SelEnd;
  // Left Right Home End Back, "paste:TEXT", or characters to type.
  const char* Action;
  const char* WantText;
  int WantCursor, WantFirst;
};

constexpr const char* Twenty = "ABCDEFGHIJKLMNOPQRST";

const ViewCase Cases[] = {
    {"LeftAtTheLeftEdgeMovesTheView", Twenty, 12, 12, 0, 0, "Left", Twenty, 11, 11},
    {"LeftAtTheStartMovesNothing", Twenty, 1, 1, 0, 0, "Left", Twenty, 1, 1},
    {"RightAtTheRightEdgeScrolls", Twenty, 10, 1, 0, 0, "Right", Twenty, 11, 2},
    {"RightScrollsPastAMarkAtTheViewStart", "{1}ABCDEFGHIJKL", 11, 1, 0, 0, "Right",
     "{1}ABCDEFGHIJKL", 12, 3},
    {"WideCharactersScrollOneAtATime", "WWWWWWW", 5, 1, 0, 0, "Right", "WWWWWWW", 6, 2},
    {"TypingUpToTheRoomStaysInView", "", 1, 1, 0, 0, "mabcdefgh", "mabcdefgh", 10, 1},
    {"TypingOntoTheRoomScrolls", "", 1, 1, 0, 0, "mabcdefghj", "mabcdefghj", 11, 2},
    {"TypingAtTheRightEdge", Twenty, 10, 1, 0, 0, "x", "ABCDEFGHIxJKLMNOPQRST", 11, 2},
    {"HomeFromFarRight", Twenty, 15, 10, 0, 0, "Home", Twenty, 1, 1},
    {"EndShowsTheLongestTailThatFits", Twenty, 1, 1, 0, 0, "End", Twenty, 21, 12},
    {"EndOnATextThatFillsTheRoomExactly", "mabcdefghj", 1, 1, 0, 0, "End", "mabcdefghj", 11, 1},
    {"EndWithWideCharacters", "abcWWWWW", 1, 1, 0, 0, "End", "abcWWWWW", 9, 5},
    {"EndPassesAMarkAtTheEnd", "abcdefghjkl{2}", 1, 1, 0, 0, "End", "abcdefghjkl{2}", 13, 3},
    {"BackspaceAtTheViewStartStepsBackToTheStart", Twenty, 4, 4, 0, 0, "Back",
     "ABDEFGHIJKLMNOPQRST", 3, 1},
    {"PasteIntoEmptyMovesTheViewOnlyAsFarAsNeeded", "", 1, 1, 0, 0, "paste:iabcdefghj",
     "iabcdefghj", 11, 2},
    {"PasteThatFitsKeepsTheView", Twenty, 15, 10, 0, 0, "paste:x", "ABCDEFGHIJKLMNxOPQRST", 16, 10},
    {"PasteOverASelectionAtTheRightEdge", "ABCDEFGHIJ", 11, 1, 9, 11, "paste:WW", "ABCDEFGHWW", 11,
     4},
    {"PasteAfterAColouredTailKeepsItsColour", "{2}abc", 3, 1, 0, 0, "paste:^1xy", "{2}a{1}xy{2}bc",
     7, 1},
};

class EditorView : public testing::TestWithParam<ViewCase> {
 protected:
  void Act(const std::string& action) {
    if (action.rfind("paste:", 0) == 0) {
      H.Clipboard = action.substr(6);
      Ed.Paste();
      return;
    }
    const std::pair<const char*, int> keys[] = {{"Left", VK_LEFT},
                                                {"Right", VK_RIGHT},
                                                {"Home", VK_HOME},
                                                {"End", VK_END},
                                                {"Back", VK_BACK}};
    for (const auto& [name, key] : keys) {
      if (action == name) {
        Ed.KeyDown(key);
        return;
      }
    }
    for (const unsigned char c : action) Ed.Char(c);
  }

  Host H;
  Widths W;
  TNameEditor Ed{H, W};
};

TEST_P(EditorView, CaretAndViewEndWhereTheRulesPutThem) {
  const ViewCase& c = GetParam();
  Ed.SetState({Marks(c.Text), c.Cursor, c.First, c.SelStart, c.SelEnd});
  Act(c.Action);
  EXPECT_EQ(Ed.EditText(), Marks(c.WantText));
  EXPECT_EQ(Ed.CursorPos(), c.WantCursor);
  EXPECT_EQ(Ed.FirstChar(), c.WantFirst);
}

INSTANTIATE_TEST_SUITE_P(Table, EditorView, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.What); });

}  // namespace
}  // namespace gq
