/*
 * Checks the two conversions between caret codes and one-byte colour marks, and the editor helpers
 * that work on marked text. Tables of cases feed the functions, with marks spelt as <n> and turned
 * into bytes by M. The last tests carry cursor, scroll and selection positions through a clean-up
 * of the marks, first by hand-made cases and then over every short text of a small alphabet.
 */
#include <gtest/gtest.h>

#include "model/Names.h"
#include "support/MarkNotation.h"

using namespace gq;

namespace {

std::string M(const char* text) { return WithMarks(text); }

struct ConvCase {
  const char* internal;
  const char* caret;
};

}  // namespace

TEST(ColToStr, WritesCodesOnlyWhereTheColourChanges) {
  const ConvCase cases[] = {
      {"", ""},
      {"<1><2><3>", ""},
      {"<3>a<7>b", "^3a^7b"},
      {"<7>ab", "ab"},
      {"ab<5>", "ab"},
      {"<1><2>ab", "^2ab"},
      {"<3>ab<3>cd", "^3abcd"},
      {"a<1>b<1>c<7>d", "a^1bc^7d"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColToStr(M(c.internal)), c.caret) << c.caret;
}

TEST(StrToCol, ReadsCodesAndKeepsLoneCarets) {
  // Of several codes in a row the last one wins, so "^1^2ab" keeps only mark 2. In "^^5x" the
  // first caret is followed by no digit and stays a character, and the second begins the code.
  const ConvCase cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"^", "^"},
      {"a^", "a^"},
      {"^x", "^x"},
      {"^<5>x", "^^5x"},
      {"<2>ab", "^1^2ab"},
      {"ab", "ab^3"},
      {"ab", "^7ab"},
      {"<1>ab<7>c", "^1ab^7c"},
      // A raw tab is copied and acts as a colour-9 mark.
      {"a\tb", "a\tb"},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToCol(c.caret), M(c.internal)) << c.caret;
}

TEST(StrToCol, RoundTripsToNormalForm) {
  const char* texts[] = {"^7^1ab^1", "^1^2ab", "ab^3", "^3", "x^1y^1z^7w", "^^5x"};
  const char* normal[] = {"^1ab", "^2ab", "ab", "", "x^1yz^7w", "^^5x"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(ColToStr(StrToCol(texts[i])), normal[i]) << texts[i];
  }
  // A "^" character before a digit character cannot be told from a code.
  EXPECT_EQ(ColToStr(std::string("a^1b")), "a^1b");
  EXPECT_EQ(StrToCol("a^1b"), M("a<1>b"));
}

TEST(GetColor, IsTheLastMarkBeforeThePosition) {
  // Positions count from 1 and a mark colours what follows it: mark 4 is byte 3, so position 3
  // still gives 7 and position 4 gives 4. Positions outside the text give the colour at its nearer
  // end.
  const std::string text = M("ab<4>cd<2>");
  struct {
    int pos;
    int color;
  } cases[] = {{-5, 7}, {0, 7}, {1, 7}, {3, 7}, {4, 4}, {5, 4}, {6, 4}, {7, 2}, {100, 2}};
  for (const auto& c : cases) EXPECT_EQ(GetColor(text, c.pos), c.color) << c.pos;
}

TEST(OptimizeColors, RemovesMarksThatColourNothing) {
  const ConvCase cases[] = {
      {"ab", "<7>ab"},        {"<3>abcd", "<3>ab<3>cd"},
      {"<3>x", "<1><2><3>x"}, {"<1>ab<3>cd", "<3><1>ab<3>cd"},
      {"ab<5>", "ab<5>"},     {"<1>ab", "<1><1>ab"},
      {"a<7>x", "a<3><7>x"},  {"", "<7>"},
  };
  for (const auto& c : cases) {
    TEditState s;
    s.EditText = M(c.caret);  // "caret" holds the text before, "internal" the text after
    OptimizeColors(s);
    EXPECT_EQ(s.EditText, M(c.internal)) << c.caret;
  }
}

TEST(OptimizeColors, KeepsPositionsOnTheirBytes) {
  struct {
    const char* before;
    int cursor, first, selStart, selEnd;
    const char* after;
    int cursorAfter, firstAfter, selStartAfter, selEndAfter;
  } cases[] = {
      // Between the two marks: after the survivor. Before the pair: before it.
      {"<1><2>x", 2, 1, 0, 0, "<2>x", 2, 1, 0, 0},
      {"<1><2>x", 1, 1, 0, 0, "<2>x", 1, 1, 0, 0},
      // A redundant mark in the middle: positions beyond it move left, at the end stays in range.
      {"ab<7>cd", 6, 4, 2, 5, "abcd", 5, 3, 2, 4},
      {"<3><1>ab<3>cd", 8, 3, 1, 8, "<1>ab<3>cd", 7, 2, 1, 7},
  };
  for (const auto& c : cases) {
    TEditState s{M(c.before), c.cursor, c.first, c.selStart, c.selEnd};
    OptimizeColors(s);
    EXPECT_EQ(s.EditText, M(c.after)) << c.before;
    EXPECT_EQ(s.CursorPos, c.cursorAfter) << c.before;
    EXPECT_EQ(s.FirstChar, c.firstAfter) << c.before;
    EXPECT_EQ(s.SelStart, c.selStartAfter) << c.before;
    EXPECT_EQ(s.SelEnd, c.selEndAfter) << c.before;
  }
}

TEST(OptimizeColors, NeverChangesACharactersColourNorLeavesPositionsOutOfRange) {
  // Every text of up to five bytes over a small alphabet, with every caret position.
  const char alphabet[] = {0, 1, 3, 7, 'a'};
  // The digits of n in base 5 choose the bytes, so each text comes up once: for length 2, n = 7
  // gives digits 2 and 1, the marks 3 and 1.
  for (int len = 0; len <= 5; ++len) {
    int combos = 1;
    for (int k = 0; k < len; ++k) combos *= 5;
    for (int n = 0; n < combos; ++n) {
      std::string text;
      for (int k = 0, v = n; k < len; ++k, v /= 5) text += alphabet[v % 5];
      for (int cursor = 1; cursor <= len + 1; ++cursor) {
        TEditState s{text, cursor, 1, 1, len + 1};
        OptimizeColors(s);
        EXPECT_EQ(ColToStr(s.EditText), ColToStr(text));
        const int size = static_cast<int>(s.EditText.size());
        EXPECT_GE(s.CursorPos, 1);
        EXPECT_LE(s.CursorPos, size + 1);
        // The selection began with its end just past the last byte, and must still end there after
        // bytes are removed.
        EXPECT_EQ(s.SelEnd, size + 1);
        for (int i = 1; i < size; ++i) {
          EXPECT_FALSE(IsMark(s.EditText[i - 1]) && IsMark(s.EditText[i]));
        }
      }
    }
  }
}
