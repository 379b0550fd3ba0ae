/*
 * Tests TNameEditor without any widgets: FakeHost plays the window around it and FixedWidths the
 * font, so pixel positions can be worked out by hand. A test puts the editor in a state with Set,
 * sends keys, mouse moves or commands, and then compares the text, caret, selection and view, or
 * the calls that FakeHost recorded. Positions count from 1, a selection runs from its start up to
 * but not including its end, and 0, 0 means none. A colour mark takes a position in the text but
 * has no width and does not count towards the length. The view is 100 pixels wide with a 2-pixel
 * margin at each side, which leaves 96 for text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/MarkNotation.h"
#include "ui/editor/NameEditor.h"

namespace gq {
namespace {

// "a{1}b" <-> the bytes a, mark 1, b.
std::string Enc(const std::string& s) { return WithMarks(s, '{', '}'); }

// Turns the editor's bytes into the brace notation, so that a failed comparison prints readable
// text. The byte is taken as unsigned because a negative char would pass the test for marks.
std::string Dec(const std::string& s) {
  std::string out;
  for (unsigned char b : s) {
    if (b <= 9) {
      out += '{';
      out += static_cast<char>('0' + b);
      out += '}';
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

// Every character is 10 pixels wide, except W at 20.
struct FixedWidths : IGlyphWidths {
  int CharWidth(unsigned char b) const override { return b == 'W' ? 20 : 10; }
};

// Answers the editor's questions from plain fields and notes its requests in others. Tests set the
// fields beforehand and read them afterwards; no real timer, focus or clipboard is involved.
struct FakeHost : IEditorHost {
  // EnableAdd goes through this pointer, so it has to be set before the editor first reports a
  // change; the fixture's constructor does it.
  TNameEditor* Editor = nullptr;
  int Width = 100;
  bool Focused = true;
  bool Active = true;
  int FocusRequests = 0;
  bool AddOn = false;
  int Adds = 0;
  bool SelectTimer = false;
  bool Blink = false;
  int Pressed = -1;
  std::string Clipboard;

  int ViewWidth() const override { return Width; }
  void StartBlink() override { Blink = true; }
  void StopBlink() override { Blink = false; }
  void StartSelectTimer() override { SelectTimer = true; }
  void StopSelectTimer() override { SelectTimer = false; }
  bool EditorFocused() const override { return Focused; }
  void FocusEditor() override {
    ++FocusRequests;
    Focused = true;
  }
  bool EditorActive() const override { return Active && Focused; }
  void PanelPressed(int code) override { Pressed = code; }
  // The length leaves out colour marks, so a text such as "{1}{2}" keeps Add switched off.
  void EnableAdd() override { AddOn = Editor->LengthEdit(1) > 0; }
  bool AddEnabled() const override { return AddOn; }
  void AddFrame() override { ++Adds; }
  std::string ClipboardText() const override { return Clipboard; }
  void SetClipboardText(const std::string& bytes) override { Clipboard = bytes; }
};

class EditorTest : public ::testing::Test {
 protected:
  // The body runs once the members exist, Ed among them, so its address can be handed to the host
  // here although Ed itself is built from Host.
  EditorTest() { Host.Editor = &Ed; }

  // The order differs from that of the editor's state: here the first visible position comes last,
  // so that most tests can leave it at 1, while SetState takes it right after the caret.
  void Set(const std::string& text, int cursor, int selStart = 0, int selEnd = 0, int first = 1) {
    Ed.SetState({Enc(text), cursor, first, selStart, selEnd});
  }

  // Space-separated keys: Left Right Home End Back Del Enter Up Down Ins, each with an optional
  // S+ or C+ prefix (Shift or Ctrl held); C+<digit>; ^A ^C ^V ^X as control characters;
  // Undo for Alt+Backspace; anything else is typed character by character.
  void Keys(const std::string& keys) {
    // Words are split at white space, so a space cannot be typed this way.
    std::istringstream in(keys);
    std::string k;
    while (in >> k) Key(k);
  }

  // Presses the modifiers named by the prefixes, then tries the word as a named key, a Ctrl+digit,
  // a control character and Undo, in that order, and types it as text if none fits. The modifiers
  // are released at the end, so each word starts with nothing held: "S+Left S+Left" is two
  // separate presses of Shift.
  void Key(std::string k) {
    static const std::vector<std::pair<std::string, int>> named = {
        {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Home", VK_HOME},    {"End", VK_END},
        {"Back", VK_BACK}, {"Del", VK_DELETE},  {"Enter", VK_RETURN}, {"Up", VK_UP},
        {"Down", VK_DOWN}, {"Ins", VK_INSERT},
    };
    std::vector<int> held;
    // The length test leaves at least one character for the key, so a bare "S+" is typed as text.
    while (k.size() > 2 && (k.rfind("S+", 0) == 0 || k.rfind("C+", 0) == 0)) {
      held.push_back(k[0] == 'S' ? VK_SHIFT : VK_CONTROL);
      Ed.KeyDown(held.back());
      k = k.substr(2);
    }
    // The last prefix decides: "S+C+4" is a colour key, whereas "C+S+4" falls through and types a
    // 4.
    const bool ctrl = !held.empty() && held.back() == VK_CONTROL;
    bool done = false;
    for (const auto& [name, vk] : named) {
      if (k == name) {
        Ed.KeyDown(vk);
        done = true;
      }
    }
    // A digit's key code equals its character code, so the character can be passed to KeyDown as
    // it is.
    if (!done && ctrl && k.size() == 1 && IsDigit(k[0])) {
      Ed.KeyDown(k[0]);
      done = true;
    }
    // Only a caret and one capital letter make a control character: ^A is 1 and ^Z is 26. "^x" and
    // "^1ab" do not match and are typed as they stand.
    if (!done && k.size() == 2 && k[0] == '^' && k[1] >= 'A' && k[1] <= 'Z') {
      Ed.Char(static_cast<unsigned char>(k[1] - 'A' + 1));
      done = true;
    }
    if (!done && k == "Undo") {
      Ed.SysKeyDown(VK_BACK);
      done = true;
    }
    if (!done) {
      for (unsigned char c : k) Ed.Char(c);
    }
    for (int m : held) Ed.KeyUp(m);
  }

  std::string Text() const { return Dec(Ed.EditText()); }

  // Ed holds on to the two objects above it, so the three must stay in this order.
  FakeHost Host;
  FixedWidths Widths;
  TNameEditor Ed{Host, Widths};
};

// One row: the state before, the keys in the notation of Keys, and the state expected after. The
// view starts at 1 in each row because Set is called without it.
struct KeyCase {
  const char* Name;
  const char* Text;
  int Cursor, SelStart, SelEnd;
  const char* Keys;
  const char* WantText;
  int WantCursor, WantSelStart, WantSelEnd;
};

class KeyTable : public EditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, EndsInState) {
  const KeyCase& c = GetParam();
  Set(c.Text, c.Cursor, c.SelStart, c.SelEnd);
  Keys(c.Keys);
  EXPECT_EQ(Text(), c.WantText);
  EXPECT_EQ(Ed.CursorPos(), c.WantCursor);
  EXPECT_EQ(Ed.SelStart(), c.WantSelStart);
  EXPECT_EQ(Ed.SelEnd(), c.WantSelEnd);
}

// Shift keys move the selection's end at the caret and hold the other. With "abcd" selected 2 to 4
// and the caret at 4, Shift+Home holds 2 and gives 1 to 2; when both ends meet, the selection
// becomes 0, 0. Backspace on a mark takes the mark alone: in "a{1}b" the caret goes from 3 to 2
// but is still before b. In ShiftBackspaceThenTypeOverNew, ef is deleted, XY typed, and Shift+Left
// then selects just the Y, which # replaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        // a, mark 1, b
        KeyCase{"BackspaceRemovesMarkCaretStays", "a{1}b", 3, 0, 0, "Back", "ab", 2, 0, 0},
        KeyCase{"RightStepsOntoAndPastMark", "a{1}b", 1, 0, 0, "Right Right", "a{1}b", 3, 0, 0},
        KeyCase{"ShiftLeftPassesMarkToCharacter", "a{1}b", 3, 0, 0, "S+Left", "a{1}b", 1, 1, 3},
        KeyCase{"ShiftRightOverMarkOnlyEmptiesSelection", "a{1}b", 2, 0, 0, "S+Right", "a{1}b", 4,
                0, 0},
        KeyCase{"ShiftRightStopsAtEnd", "abc", 3, 2, 3, "S+Right S+Right", "abc", 4, 2, 4},
        KeyCase{"ShiftLeftThenRightNarrows", "abcd", 3, 0, 0, "S+Left S+Left S+Right", "abcd", 2, 2,
                3},
        KeyCase{"LeftWithoutShiftClears", "abc", 3, 1, 3, "Left", "abc", 2, 0, 0},
        KeyCase{"LeftAtStartClears", "abc", 1, 1, 3, "Left", "abc", 1, 0, 0},
        KeyCase{"ShiftLeftAtStartKeeps", "abc", 1, 1, 3, "S+Left", "abc", 1, 1, 3},
        KeyCase{"HomeAtStartKeepsSelection", "abc", 1, 1, 3, "Home", "abc", 1, 1, 3},
        KeyCase{"ShiftHome", "abcd", 3, 0, 0, "S+Home", "abcd", 1, 1, 3},
        KeyCase{"ShiftHomeFromSelectionStart", "abcd", 4, 2, 4, "S+Home", "abcd", 1, 1, 2},
        KeyCase{"ShiftEnd", "abcd", 3, 0, 0, "S+End", "abcd", 5, 3, 5},
        KeyCase{"ShiftEndFromFarSide", "abcd", 2, 2, 3, "S+End", "abcd", 5, 3, 5},
        KeyCase{"CtrlShiftArrowIsPlainMove", "abc", 2, 0, 0, "S+C+Right", "abc", 3, 0, 0},
        KeyCase{"UpDownNothing", "abc", 2, 1, 3, "Up Down", "abc", 2, 1, 3},
        KeyCase{"DeleteBeforeMarkRemovesIt", "a{1}b", 2, 0, 0, "Del", "ab", 2, 0, 0},
        KeyCase{"DeleteAtEndNothing", "ab", 3, 0, 0, "Del", "ab", 3, 0, 0},
        KeyCase{"BackspaceAtStartNothing", "ab", 1, 0, 0, "Back", "ab", 1, 0, 0},
        KeyCase{"BackspaceOverSelectionDeletesIt", "abcd", 3, 2, 4, "Back", "ad", 2, 0, 0},
        KeyCase{"DeleteSelectionToEnd", "abcd", 5, 3, 5, "Del", "ab", 3, 0, 0},
        KeyCase{"TypedCaretBeforeDigit", "a5", 2, 0, 0, "^", "a{5}", 3, 0, 0},
        KeyCase{"TypedDigitAfterCaret", "ab", 3, 0, 0, "^ 3", "ab{3}", 4, 0, 0},
        KeyCase{"CaretCodeThenText", "", 1, 0, 0, "^1ab", "{1}ab", 4, 0, 0},
        KeyCase{"LoneCaretStays", "", 1, 0, 0, "^x", "^x", 3, 0, 0},
        // No name holds a double quote: typing one changes nothing, not even the selection.
        KeyCase{"QuoteIsNotTyped", "abcd", 4, 2, 4, "\"", "abcd", 4, 2, 4},
        KeyCase{"SelectAllThenType", "a{2}bc", 2, 0, 0, "^A z", "z", 2, 0, 0},
        KeyCase{"SelectAllThenDelete", "a{2}bc", 2, 0, 0, "^A Del", "", 1, 0, 0},
        KeyCase{"CtrlDigitColoursCaret", "ab", 2, 0, 0, "C+4 x", "a{4}xb", 4, 0, 0},
        KeyCase{"TypeOverSelection", "abcd", 4, 2, 4, "X", "aXd", 3, 0, 0},
        // Shift that would leave an empty selection leaves none.
        KeyCase{"ShiftHomeCollapsingSelectionClearsIt", "abcd", 3, 1, 3, "S+Home", "abcd", 1, 0, 0},
        KeyCase{"ShiftEndCollapsingSelectionClearsIt", "abcd", 2, 2, 5, "S+End", "abcd", 5, 0, 0},
        KeyCase{"ShiftBackspaceThenTypeOverNew", "abcdef", 7, 0, 0,
                "S+Left S+Left S+Back XY S+Left #", "abcdX#", 7, 0, 0},
        KeyCase{"SelectAllOnEmptyText", "", 1, 0, 0, "^A", "", 1, 0, 0},
        KeyCase{"CtrlZUndoes", "", 1, 0, 0, "ab ^Z", "a", 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The first Right stops between a and the mark, where colour 7 still holds, as it does where no
// mark comes before. The second passes the mark: the colour and the pressed panel change to 1, but
// the caret's x does not, since marks have no width.
TEST_F(EditorTest, CaretColourAndPanelFollowMarks) {
  Set("a{1}b", 1);
  Keys("Right");
  EXPECT_EQ(Ed.CaretColor(), 7);
  EXPECT_EQ(Host.Pressed, 7);
  const int x = Ed.CaretX();
  Keys("Right");
  EXPECT_EQ(Ed.CaretColor(), 1);
  EXPECT_EQ(Host.Pressed, 1);
  EXPECT_EQ(Ed.CaretX(), x);
}

TEST_F(EditorTest, LengthLimitRefusesCharacterButNotMark) {
  Set(std::string(255, 'a'), 256);
  Keys("b");
  EXPECT_EQ(Ed.LengthEdit(1), 255);
  EXPECT_EQ(Ed.CursorPos(), 256);
  // The text is full, yet the mark goes in, because the limit counts characters and not marks.
  Ed.PanelColorClick(3);
  EXPECT_EQ(Ed.EditText().back(), '\3');

  // A selection typed over is removed even though the character is then refused.
  Set(std::string(255, 'a') + "{3}", 257, 256, 257);
  Keys("b");
  EXPECT_EQ(Ed.EditText(), std::string(255, 'a'));
}

TEST_F(EditorTest, EmptyingDisablesAddAndEnterAddsNothing) {
  Keys("ab");
  EXPECT_TRUE(Host.AddOn);
  Keys("Enter");
  EXPECT_EQ(Host.Adds, 1);
  Keys("^A Del");
  EXPECT_FALSE(Host.AddOn);
  Keys("Enter");
  EXPECT_EQ(Host.Adds, 1);
}

TEST_F(EditorTest, UndoOfOneTypedCharacterEmpties) {
  Keys("q Undo");
  EXPECT_EQ(Ed.EditText(), "");
  // Undo must report the change to the host as typing does; otherwise Add would stay enabled over
  // an empty text.
  EXPECT_FALSE(Host.AddOn);
  EXPECT_FALSE(Ed.CanUndo());
}

TEST_F(EditorTest, CaretStaysInViewWhileTypingAndEnd) {
  Keys("abcdefghi");
  EXPECT_EQ(Ed.FirstChar(), 1);  // 90 px before the caret fit in 96
  // Ten characters need 100 pixels and 96 are free, so the view moves on by one.
  Keys("j");
  EXPECT_EQ(Ed.FirstChar(), 2);
  Keys("klmnopqrst Home");
  EXPECT_EQ(Ed.FirstChar(), 1);
  Keys("End");
  EXPECT_EQ(Ed.CursorPos(), 21);
  EXPECT_EQ(Ed.FirstChar(), 12);  // the longest tail within 96 px: nine characters
}

TEST_F(EditorTest, BackspaceAtViewStartStepsBackHalfAView) {
  // The caret stands at the first visible position. Backspace takes it to 11, outside the view, so
  // the view has to move back; starting at 7 it leaves four characters, 40 pixels, visible before
  // the caret.
  Set("abcdefghijklmnopqrst", 12, 0, 0, 12);
  Keys("Back");
  EXPECT_EQ(Ed.CursorPos(), 11);
  EXPECT_EQ(Ed.FirstChar(), 7);  // characters 7..12 (60 px) first exceed half of 100
}

TEST_F(EditorTest, LayoutDrawsCharactersInColourWithSelection) {
  // The positions are a 1, mark 2, b 3, W 4, mark 5, c 6, so the selection covers b and W. The
  // marks give no entries of their own but set the colour of what follows.
  Set("a{3}bW{7}c", 3, 3, 5);
  // The selection is laid out as selected even without the focus.
  Host.Focused = false;
  const TEditLayout l = Ed.Layout();
  ASSERT_EQ(l.Chars.size(), 4u);
  const std::vector<int> xs = {2, 12, 22, 42};
  const std::vector<int> colors = {7, 3, 3, 7};
  const std::vector<bool> selected = {false, true, true, false};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(l.Chars[i].X, xs[i]);
    EXPECT_EQ(l.Chars[i].Color, colors[i]);
    EXPECT_EQ(l.Chars[i].Selected, selected[i]);
  }
  // The first free pixel after the text: c starts at 42 and is 10 wide.
  EXPECT_EQ(l.FillX, 52);

  // The view starts at FirstChar in the colour in force there; drawing stops at the right edge.
  Set(std::string("{2}") + std::string(30, 'x'), 1, 0, 0, 5);
  const TEditLayout scrolled = Ed.Layout();
  EXPECT_EQ(scrolled.Chars.front().Pos, 5);
  EXPECT_EQ(scrolled.Chars.front().Color, 2);
  EXPECT_EQ(scrolled.Chars.size(), 10u);  // the tenth starts at x 92 and is cut by the edge
}

TEST_F(EditorTest, CaretPosition) {
  Set("", 1);
  EXPECT_EQ(Ed.CaretX(), 2);
  EXPECT_EQ(Ed.CaretColor(), 7);
  // The view starts at 3 and the caret is at 2; its x is held at the left margin instead of going
  // negative.
  Set("ab{3}c", 2, 0, 0, 3);  // caret left of the view
  EXPECT_EQ(Ed.CaretX(), 2);
  // The caret is past a, W and the mark: 2 + 10 + 20 + 0 = 32.
  Set("aW{3}c", 4);
  EXPECT_EQ(Ed.CaretX(), 32);
  EXPECT_EQ(Ed.LengthEdit(1), 3);
  Set("{1}{2}", 1);
  EXPECT_EQ(Ed.LengthEdit(1), 0);
}

TEST_F(EditorTest, UndoRingKeepsFortyNineOfSixtyChanges) {
  std::string typed;
  // The characters run from A to |. The ^ among them is followed by _, not by a digit, so no
  // colour mark forms and each character stays a change of its own.
  for (int i = 0; i < 60; ++i) {
    const char c = static_cast<char>('A' + i);
    typed += c;
    Ed.Char(static_cast<unsigned char>(c));
  }
  int undos = 0;
  while (Ed.CanUndo()) {
    Ed.DoUndo();
    ++undos;
    // Each undo takes back exactly one character, so after n of them the first 60 - n are left.
    // The run ends at 49 undos with 11 characters, because older snapshots have been overwritten.
    EXPECT_EQ(Ed.EditText(), typed.substr(0, 60 - undos));
  }
  EXPECT_EQ(undos, 49);
  EXPECT_EQ(Ed.EditText().size(), 11u);  // the state before change 12
}

TEST_F(EditorTest, UndoneSnapshotsAreOverwritten) {
  Keys("abc Undo Undo Undo");
  EXPECT_FALSE(Ed.CanUndo());
  // Typing after undoing starts again from the state reached. The three undone snapshots do not
  // come back: one undo empties the text and no more are left.
  Keys("x");
  Keys("Undo");
  EXPECT_EQ(Ed.EditText(), "");
  EXPECT_FALSE(Ed.CanUndo());
}

TEST_F(EditorTest, UndoRestoresCaretAndViewAndClearsSelection) {
  Set("abcdefghijklmnopqrst", 21, 0, 0, 12);
  Ed.Char('!');
  // Moves the caret, selection and view without touching the undo history. The undo below must
  // therefore take caret 21 and view 12 from the snapshot made before the "!", not from the
  // present state.
  Set(Dec(Ed.EditText()), 3, 1, 4, 1);
  Ed.DoUndo();
  EXPECT_EQ(Ed.CursorPos(), 21);
  EXPECT_EQ(Ed.FirstChar(), 12);
  EXPECT_EQ(Ed.SelStart(), 0);
  EXPECT_EQ(Ed.EditText(), "abcdefghijklmnopqrst");
}

struct CopyCase {
  const char* Text;
  int SelStart, SelEnd;
  const char* Clip;
};

class CopyTable : public EditorTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyTable, PutsCaretCodes) {
  Set(GetParam().Text, 1, GetParam().SelStart, GetParam().SelEnd);
  // A known value beforehand tells "nothing was written" apart from "an empty text was written".
  Host.Clipboard = "old";
  Ed.Copy();
  EXPECT_EQ(Host.Clipboard, GetParam().Clip);
}

// A copy starts with the code of the colour in force at its first character, even when the mark
// lies before the selection, and has no code where that colour is 7 with no mark before it. A mark
// at the selection's end colours nothing in it and is dropped: "x{3}ab{5}" from 3 to 6 gives
// "^3ab".
INSTANTIATE_TEST_SUITE_P(
    Clipboard, CopyTable,
    ::testing::Values(CopyCase{"{3}ab", 2, 4, "^3ab"}, CopyCase{"{3}a{7}b", 2, 5, "^3a^7b"},
                      CopyCase{"x{3}ab{5}", 3, 6, "^3ab"}, CopyCase{"ab", 1, 3, "ab"},
                      // nothing selected: what was there stays
                      CopyCase{"ab", 0, 0, "old"}, CopyCase{"{3}ab", 2, 2, "old"}));

TEST_F(EditorTest, CutWithNothingSelectedDoesNothing) {
  // Before a character and before a colour mark: neither goes, nor does the clipboard change.
  for (const char* text : {"ab", "a{3}b"}) {
    Set(text, 2);
    Host.Clipboard = "other program";
    Keys("^X");
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Host.Clipboard, "other program");
    EXPECT_FALSE(Ed.CanUndo());
  }
}

TEST_F(EditorTest, EmptySelectionLeftByTheMouseIsNoSelection) {
  // A press on the boundary between b and c and a one-pixel move select nothing.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"S+Left #", "abX#cdef"},   // the Y is replaced
      {"S+Right #", "abXY#def"},  // the c is replaced, nothing before it
  };
  for (const auto& [keys, want] : cases) {
    Set("abcdef", 7);
    // The boundary after b is at 2 + 2 * 10 = 22, so the press puts the caret at 3, and a move to
    // 23 leaves it there. A selection of 3 to 3 must not remain, because the Shift+arrow that
    // comes after typing XY has to start from the caret at 5.
    Ed.MouseDown(22);
    Ed.MouseMove(23, true);
    Ed.MouseUp();
    EXPECT_EQ(Ed.SelStart(), 0);
    Keys("XY " + keys);
    EXPECT_EQ(Text(), want) << keys;
  }

  // Dragging back onto the start of the selection empties it: it is then cleared, and the next
  // drag move starts afresh at the caret.
  Set("abcdef", 1);
  // Pressing at 22 and dragging to 42 selects 3 to 5. Back at 22 nothing is left, so the move to
  // 12 selects 2 to 3, starting from the caret at 3.
  Ed.MouseDown(22);
  Ed.MouseMove(42, true);
  ASSERT_EQ(Ed.SelEnd(), 5);
  Ed.MouseMove(22, true);
  EXPECT_EQ(Ed.SelStart(), 0);
  EXPECT_EQ(Ed.SelEnd(), 0);
  Ed.MouseMove(12, true);
  EXPECT_EQ(Ed.SelStart(), 2);
  EXPECT_EQ(Ed.SelEnd(), 3);
}

TEST_F(EditorTest, ShiftInsertOverSelectionAtEndThenShiftLeft) {
  Set("abcdef", 7);
  Host.Clipboard = "XYZ";
  // Shift+Insert pastes over the selected ef. The old selection must be gone by then, so that the
  // last Shift+Left takes just the Z.
  Keys("S+Left S+Left S+Ins S+Left");
  EXPECT_EQ(Text(), "abcdXYZ");
  EXPECT_EQ(Ed.SelStart(), 7);  // the Z
  EXPECT_EQ(Ed.SelEnd(), 8);
}

TEST_F(EditorTest, PasteKeepsColourAfterInsertion) {
  // The pasted text ends in colour 1, so a {2} is put after it and b and c keep their colour. The
  // caret ends behind that mark, at 7, directly before the b.
  Set("{2}abc", 3);
  Host.Clipboard = "^1xy";
  Keys("^V");
  EXPECT_EQ(Text(), "{2}a{1}xy{2}bc");
  EXPECT_EQ(Ed.CursorPos(), 7);
}

TEST_F(EditorTest, PasteCutsClipboardText) {
  struct Case {
    std::string Clip;
    std::string Want;
  };
  // A line ends at CR, LF or both. In the row with "^2ab" the closing {7} is the colour that held
  // in the empty editor, put back after the paste.
  const std::vector<Case> cases = {
      {std::string(300, 'p'), std::string(255, 'p')},
      {"first\r\nsecond", "first"},
      {"one\ntwo", "one"},
      {"^2ab\rcd", "{2}ab{7}"},
      {"\nrest", ""},
      {"", ""},
      // Double quotes are left out as a script's reader leaves them out, with a caret they would
      // leave before a digit.
      {"say \"hi\"", "say hi"},
      {"x^\"5y", "x5y"},
      {"\"\"", ""},
  };
  for (const Case& c : cases) {
    Set("", 1);
    Host.Clipboard = c.Clip;
    Ed.Paste();
    EXPECT_EQ(Text(), Dec(c.Want)) << c.Clip;
  }
}

// A saved script keeps a name to the editor's 255 characters, so a longer pasted name would be
// cut without a word at Save: Paste inserts only what fits, as typing does.
TEST_F(EditorTest, PasteKeepsTheEditorWithinItsLimit) {
  struct Case {
    std::string Text;
    int Cursor, SelStart, SelEnd;
    std::string Clip;
    std::string Want;
  };
  const std::string a250(250, 'a'), a253(253, 'a'), a255(255, 'a');
  // Room is counted in characters after the selection has gone. In the third row two of 255
  // letters are removed, so x and y fit and z does not. In the fourth, 250 letters leave room for
  // five, b to f; the marks among them are free, and the text's own {2} directly follows, so no
  // {7} is needed.
  const std::vector<Case> cases = {
      {a250, 251, 0, 0, "bcdefghij", a250 + "bcdef"},
      {a255, 256, 0, 0, "xy", a255},
      {a255, 3, 1, 3, "^1xyz", "{1}xy{7}" + a253},
      {"{2}" + a250, 1, 0, 0, "^1bcd^3efgh", "{1}bcd{3}ef{2}" + a250},
  };
  for (const Case& c : cases) {
    Set(c.Text, c.Cursor, c.SelStart, c.SelEnd);
    Host.Clipboard = c.Clip;
    Ed.Paste();
    EXPECT_EQ(Text(), c.Want) << c.Clip;
    EXPECT_LE(Ed.LengthEdit(1), 255);
  }
}

TEST_F(EditorTest, PasteOverSelectionTakesTwoSnapshotsOfTheSameState) {
  Set("abcd", 4, 2, 4);
  Host.Clipboard = "XY";
  Ed.Paste();
  EXPECT_EQ(Text(), "aXYd");
  // Removing the selection and inserting the text each save a snapshot, and both hold "abcd". The
  // first undo takes back the whole paste; the second shows no change but uses up the other
  // snapshot.
  Ed.DoUndo();
  EXPECT_EQ(Text(), "abcd");
  Ed.DoUndo();
  EXPECT_EQ(Text(), "abcd");
  EXPECT_FALSE(Ed.CanUndo());
}

TEST_F(EditorTest, PopupCommandsActAsTheirKeysWithoutTheFocus) {
  // The grid has the focus while the popup is used.
  Host.Focused = false;
  Host.Active = false;
  // Here the commands are called directly, as the popup does, and must give the same result as the
  // keys: the selection is replaced or removed and then cleared.
  Set("abcd", 4, 2, 4);
  Ed.Cut();
  EXPECT_EQ(Host.Clipboard, "bc");
  EXPECT_EQ(Text(), "ad");
  EXPECT_EQ(Ed.SelStart(), 0);

  Set("abcd", 4, 2, 4);
  Host.Clipboard = "Z";
  Ed.Paste();
  EXPECT_EQ(Text(), "aZd");
  EXPECT_EQ(Ed.SelStart(), 0);
  EXPECT_EQ(Ed.SelEnd(), 0);

  Set("abcd", 4, 2, 4);
  Ed.DeleteCommand();
  EXPECT_EQ(Text(), "ad");
}

TEST_F(EditorTest, DeletingASelectionKeepsTheViewOnItsByte) {
  // The deletion takes positions 2 to 15, and the view's first position, 12, is among them. The p
  // that was at 16 moves to 2, and the caret and the view both go there.
  Set("abcdefghijklmnopqrst", 16, 2, 16, 12);
  Keys("Del");
  EXPECT_EQ(Text(), "apqrst");
  EXPECT_EQ(Ed.CursorPos(), 2);
  EXPECT_EQ(Ed.FirstChar(), 2);
}

struct PanelCase {
  const char* Name;
  const char* Text;
  int Cursor, SelStart, SelEnd;
  int Code;
  const char* WantText;
  int WantCursor;
  // Whether the click should leave an undo step. A click that changes nothing must not, or the
  // next undo would seem to do nothing.
  bool Snapshot;
};

class PanelTable : public EditorTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelTable, AppliesColour) {
  const PanelCase& c = GetParam();
  Set(c.Text, c.Cursor, c.SelStart, c.SelEnd);
  // Each row has its own new editor, so CanUndo() below speaks of this click alone. The clicked
  // panel becomes the active one even when the text stays as it was.
  Ed.PanelColorClick(c.Code);
  EXPECT_EQ(Text(), c.WantText);
  EXPECT_EQ(Ed.CursorPos(), c.WantCursor);
  EXPECT_EQ(Ed.CanUndo(), c.Snapshot);
  EXPECT_EQ(Ed.ActivePanel(), c.Code);
}

// With no selection the click sets the colour at the caret: a mark right before it is changed in
// place, so "ab{3}" becomes "ab{5}", and otherwise one is inserted. With a selection, the marks
// inside go, one is put in front, and the old colour is restored behind if text follows: b in
// "abc" becomes "a{1}b{7}c", and the caret moves from 3 to 5, past both marks. Text that has the
// colour already is left alone.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelTable,
    ::testing::Values(
        PanelCase{"EmptyEditor", "", 1, 0, 0, 3, "{3}", 2, true},
        PanelCase{"ReplacesMarkBeforeCaret", "ab{3}", 4, 0, 0, 5, "ab{5}", 4, true},
        PanelCase{"SameColourNoChange", "{3}ab", 3, 0, 0, 3, "{3}ab", 3, false},
        PanelCase{"MiddleRecoloursUpToNextMark", "ab", 2, 0, 0, 4, "a{4}b", 3, true},
        PanelCase{"TidiesMarkRunAfterCaret", "a{1}{2}{3}bc", 2, 0, 0, 5, "a{5}{1}{3}bc", 3, true},
        PanelCase{"SelectionWrapped", "abc", 3, 2, 3, 1, "a{1}b{7}c", 5, true},
        PanelCase{"WholeTextMarkInsideRemoved", "ab{3}cd", 6, 1, 6, 2, "{2}abcd", 6, true},
        PanelCase{"SelectionAlreadyInColour", "{3}ab", 4, 2, 4, 3, "{3}ab", 4, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditorTest, PanelThenTypingAndUndo) {
  Ed.PanelColorClick(3);
  Keys("x");
  EXPECT_EQ(Text(), "{3}x");

  Set("abcdefghijklmnopqrst", 21, 0, 0, 12);
  Ed.PanelColorClick(6);
  Ed.DoUndo();
  EXPECT_EQ(Text(), "abcdefghijklmnopqrst");
  EXPECT_EQ(Ed.CursorPos(), 21);
  EXPECT_EQ(Ed.FirstChar(), 12);
}

TEST_F(EditorTest, PanelClickFocusesEditor) {
  Host.Focused = false;
  Ed.PanelColorClick(2);
  EXPECT_TRUE(Host.Focused);
  const int requests = Host.FocusRequests;
  Ed.PanelColorClick(4);
  // The first click gave the editor the focus, so the second must not ask for it again.
  EXPECT_EQ(Host.FocusRequests, requests);
}

TEST_F(EditorTest, MouseHitTestAroundMark) {
  struct Case {
    int X, Cursor;
  };
  // a spans x 2..11, b spans 12..21
  for (const Case& c :
       {Case{-5, 1}, Case{6, 1}, Case{7, 3}, Case{16, 3}, Case{17, 4}, Case{90, 4}}) {
    // Starts each press with a selection, so that the check below shows that the press clears it.
    Set("a{1}b", 2, 1, 2);
    Ed.MouseDown(c.X);
    EXPECT_EQ(Ed.CursorPos(), c.Cursor) << c.X;
    EXPECT_EQ(Ed.SelStart(), 0);
  }
  // A press left of the text goes behind both leading marks, so the last of them, 2, decides the
  // colour and the pressed panel.
  Set("{1}{2}ab", 4);
  Ed.MouseDown(-3);
  EXPECT_EQ(Ed.CursorPos(), 3);  // after the marks at FirstChar
  EXPECT_EQ(Host.Pressed, 2);
  Set("", 1);
  Ed.MouseDown(40);
  EXPECT_EQ(Ed.CursorPos(), 1);
}

TEST_F(EditorTest, DragWidensAndNarrows) {
  auto at = [](int pos) { return 2 + 10 * (pos - 1); };  // left edge of the character at pos
  Set("abcdefghij", 1);
  Ed.MouseDown(at(3));
  Ed.MouseMove(at(6), true);
  EXPECT_EQ(Ed.SelStart(), 3);
  EXPECT_EQ(Ed.SelEnd(), 6);
  Ed.MouseMove(at(4), true);
  EXPECT_EQ(Ed.SelEnd(), 4);

  // A new press drops the old selection and starts at 5. The drag to 8 gives 5 to 8, and the
  // single jump to 2 then widens it to 2 to 8.
  Ed.MouseDown(at(5));
  Ed.MouseMove(at(8), true);
  Ed.MouseMove(at(2), true);
  EXPECT_EQ(Ed.SelStart(), 2);
  EXPECT_EQ(Ed.SelEnd(), 8);

  // Another button or a modifier held: nothing.
  Ed.MouseMove(at(9), false);
  EXPECT_EQ(Ed.SelEnd(), 8);
  EXPECT_EQ(Ed.CursorPos(), 2);
}

TEST_F(EditorTest, AutoScrollStopsAtBothEnds) {
  Set("abcdefghijklmnopqrst", 1);
  // x 50 is 8 pixels into the fifth character, past its middle, so the caret goes to 6.
  Ed.MouseDown(50);
  ASSERT_EQ(Ed.CursorPos(), 6);
  Ed.MouseMove(99, true);
  EXPECT_TRUE(Host.SelectTimer);
  // The loop plays the timer, one character per tick, for as long as the editor wants it running.
  // The limit of 100 makes a timer that is never stopped fail the test instead of hanging it.
  int ticks = 0;
  while (Host.SelectTimer && ticks < 100) {
    Ed.SelectTimerTick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 16);  // 15 steps and one that finds the end
  EXPECT_EQ(Ed.CursorPos(), 21);
  EXPECT_EQ(Ed.SelStart(), 6);
  EXPECT_EQ(Ed.SelEnd(), 21);
  EXPECT_EQ(Ed.FirstChar(), 12);  // the view stopped with the last nine characters (90 px) shown

  // A name that fits the view is not scrolled out of it; the caret still reaches the end.
  Set("abcdef", 1);
  Ed.MouseDown(22);
  Ed.MouseMove(99, true);
  ticks = 0;
  while (Host.SelectTimer && ticks < 100) {
    Ed.SelectTimerTick();
    ++ticks;
  }
  EXPECT_EQ(Ed.FirstChar(), 1);
  EXPECT_EQ(Ed.CursorPos(), 7);
  EXPECT_EQ(Ed.SelStart(), 3);
  EXPECT_EQ(Ed.SelEnd(), 7);

  // The view starts at 10, so x 22, two characters in, is position 12. Scrolling left must then
  // bring both the caret and the view back to 1, with 12 kept as the selection's end.
  Set("abcdefghijklmnopqrst", 1, 0, 0, 10);
  Ed.MouseDown(22);
  ASSERT_EQ(Ed.CursorPos(), 12);
  Ed.MouseMove(3, true);
  ticks = 0;
  while (Host.SelectTimer && ticks < 100) {
    Ed.SelectTimerTick();
    ++ticks;
  }
  EXPECT_EQ(Ed.CursorPos(), 1);
  EXPECT_EQ(Ed.FirstChar(), 1);
  EXPECT_EQ(Ed.SelStart(), 1);
  EXPECT_EQ(Ed.SelEnd(), 12);

  // Back in the middle the timer stops; with the view at the start the left edge is the middle.
  Ed.MouseMove(-10, true);
  EXPECT_FALSE(Host.SelectTimer);
  EXPECT_EQ(Ed.CursorPos(), 1);
  // Starts the scrolling once more, to show that letting go of the button stops the timer even at
  // the edge.
  Ed.MouseMove(99, true);
  Ed.MouseUp();
  EXPECT_FALSE(Host.SelectTimer);
}

TEST_F(EditorTest, ColourAsGradientRecoloursTheNameOrTheSelection) {
  // Nothing to colour, or colours it has already: no undo step.
  for (const char* text : {"", "{1}{2}", "{1}ab{2}cd"}) {
    Set(text, 1);
    Ed.ColorAsGradient({1, 2});
    EXPECT_EQ(Text(), text);
    EXPECT_FALSE(Ed.CanUndo()) << text;
  }

  // Character i of n takes palette entry i * colours / n, rounded down: two colours over four
  // letters give 1, 1, 2, 2, and four over two letters give the first and the third. A mark is
  // written where the colour changes. The caret and the selection's ends move with the text: with
  // b, c and d selected from 3 to 6, the three new marks and the {3} put back before e move the
  // end to 10, while a caret at 3 stays there.
  const struct {
    const char* Name;
    const char* Text;
    int Cursor, SelStart, SelEnd;
    std::vector<int> Palette;
    const char* WantText;
    int WantCursor, WantSelStart, WantSelEnd;
  } cases[] = {
      {"whole name, caret at the end", "abcd", 5, 0, 0, {1, 2}, "{1}ab{2}cd", 7, 0, 0},
      {"caret stays before its character, in its colour",
       "abcd",
       3,
       0,
       0,
       {1, 2},
       "{1}ab{2}cd",
       5,
       0,
       0},
      {"old marks give way", "{4}a{5}bc", 1, 0, 0, {1, 2, 3}, "{1}a{2}b{3}c", 2, 0, 0},
      {"a selection keeps what follows in its colour",
       "{3}abcde",
       6,
       3,
       6,
       {1, 2, 4},
       "{3}a{1}b{2}c{4}d{3}e",
       10,
       3,
       10},
      {"a caret at the selection's start stays",
       "{3}abcde",
       3,
       3,
       6,
       {1, 2, 4},
       "{3}a{1}b{2}c{4}d{3}e",
       3,
       3,
       10},
      {"more colours than characters", "xy", 1, 0, 0, {5, 6, 7, 8}, "{5}x{7}y", 2, 0, 0},
  };
  for (const auto& c : cases) {
    Set(c.Text, c.Cursor, c.SelStart, c.SelEnd);
    Ed.ColorAsGradient(c.Palette);
    EXPECT_EQ(Text(), c.WantText) << c.Name;
    EXPECT_EQ(Ed.CursorPos(), c.WantCursor) << c.Name;
    EXPECT_EQ(Ed.SelStart(), c.WantSelStart) << c.Name;
    EXPECT_EQ(Ed.SelEnd(), c.WantSelEnd) << c.Name;
    // One step of the editor's own undo brings the name back.
    ASSERT_TRUE(Ed.CanUndo()) << c.Name;
    Ed.DoUndo();
    EXPECT_EQ(Text(), c.Text) << c.Name;
    EXPECT_EQ(Ed.CursorPos(), c.Cursor) << c.Name;
  }

  // Typed after, a character takes the colour before the caret as always.
  Set("abcd", 3);
  Ed.ColorAsGradient({1, 2});
  Keys("X");
  EXPECT_EQ(Text(), "{1}ab{2}Xcd");
}

TEST_F(EditorTest, SeamsForFrames) {
  Keys("old");
  // Loading reads the caret codes as marks and selects the whole name, five characters and marks
  // together, so the next typed character replaces it.
  Ed.LoadName("^1ab^7c");
  EXPECT_EQ(Text(), "{1}ab{7}c");
  EXPECT_EQ(Ed.SelStart(), 1);
  EXPECT_EQ(Ed.SelEnd(), 6);
  EXPECT_EQ(Ed.CursorPos(), 6);
  Keys("z");
  EXPECT_EQ(Text(), "z");

  Ed.SelectAllAfterAdd();
  EXPECT_EQ(Ed.SelEnd(), 2);
  // While the editor is not active, the call after an add leaves the selection alone.
  Host.Active = false;
  Set("abc", 2);
  Ed.SelectAllAfterAdd();
  EXPECT_EQ(Ed.SelStart(), 0);
}

}  // namespace
}  // namespace gq
