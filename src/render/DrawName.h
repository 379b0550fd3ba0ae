#pragma once

#include <string_view>
#include <vector>

class QPainter;
class QRect;

namespace gq {

// One character of a caret-code name with the colour code it is drawn in.
struct TNameGlyph {
  unsigned char Byte = 0;
  int Color = 7;

  friend bool operator==(const TNameGlyph&, const TNameGlyph&) = default;
};

// The characters of a caret-code name and their colours, as DrawName shows them: every name starts
// white; "^" and a digit switch the colour; the byte right after a code is always a character, even
// "^"; a "^" not followed by a digit, or last, is a character.
std::vector<TNameGlyph> NameGlyphs(std::string_view name);

// Draws a caret-code name glyph by glyph from (rect.left() + 2, rect.top() + 1) in the painter's
// font, each character cell (its advance by the line height) filled opaquely with the painter's
// background colour. Nothing is clipped to `rect`; the painter's pen colour is left changed.
void DrawName(QPainter& painter, const QRect& rect, std::string_view name);

}  // namespace gq
