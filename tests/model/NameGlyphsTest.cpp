#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Names.h"

using namespace gq;

namespace {

// Each character followed by its colour code and a space; bytes 0..9 shown as {n}.
std::string Describe(const std::vector<TNameGlyph>& glyphs) {
  std::string s;
  for (const TNameGlyph& g : glyphs) {
    if (g.Byte <= 9) {
      s += '{';
      s += static_cast<char>('0' + g.Byte);
      s += '}';
    } else {
      s += static_cast<char>(g.Byte);
    }
    s += static_cast<char>('0' + g.Color);
    s += ' ';
  }
  return s;
}

// The characters of an internal-encoding text and their colours: every byte 0..9 is a mark.
std::vector<TNameGlyph> InternalGlyphs(const std::string& text) {
  std::vector<TNameGlyph> glyphs;
  int color = 7;
  for (unsigned char b : text) {
    if (b <= 9) {
      color = b;
    } else {
      glyphs.push_back({b, color});
    }
  }
  return glyphs;
}

}  // namespace

TEST(NameGlyphs, FollowsTheCaretCodeRules) {
  const struct {
    std::string Name;
    const char* Drawn;  // each character followed by its colour code
  } cases[] = {
      {"", ""},
      {"ab", "a7 b7 "},
      {"^1a^2b", "a1 b2 "},
      {"ab^3", "a7 b7 "},      // a trailing code only changes the colour
      {"a^", "a7 ^7 "},        // a caret last is a character
      {"^^1a", "^7 a1 "},      // a caret before a non-digit is a character
      {"^1^2x", "^1 21 x1 "},  // the byte after a code is a character, even a caret
      {"^x", "^7 x7 "},
      {std::string("\x80\xff", 2),
       "\x80"
       "7 \xff"
       "7 "},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(NameGlyphs(c.Name)), c.Drawn) << c.Name;
}

// Drawing and reading a name into the editor agree on names in normal form, and part where a code
// follows a code or a raw byte 0..9 stands in the name.
TEST(NameGlyphs, DifferFromStrToColOnlyAfterACodeAndOnRawMarkBytes) {
  const struct {
    std::string Name;
    const char* Drawn;
    const char* Read;
  } cases[] = {
      {"^1a^2b", "a1 b2 ", "a1 b2 "},  {"^1^", "^1 ", "^1 "},
      {"a^2", "a7 ", "a7 "},           {"^1^2x", "^1 21 x1 ", "x2 "},
      {"^1^2^3x", "^1 21 x3 ", "x3 "}, {std::string("a\x03z", 3), "a7 {3}7 z7 ", "a7 z3 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(NameGlyphs(c.Name)), c.Drawn) << c.Name;
    EXPECT_EQ(Describe(InternalGlyphs(StrToCol(c.Name))), c.Read) << c.Name;
  }
}
