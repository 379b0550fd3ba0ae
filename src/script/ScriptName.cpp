#include "script/ScriptName.h"

#include "model/Names.h"

namespace gq {

TScriptName ScriptName(std::string_view text, char* out) {
  TScriptName result;
  std::size_t o = 0;
  int chars = 0;
  // `current`/`written` follow StrToCol over the codes; `colour`/`outColour` follow ColToStr over
  // the marks that StrToCol would produce, so no internal text is built.
  int current = DefaultColor, written = DefaultColor;
  int colour = DefaultColor, outColour = DefaultColor;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '^' && i + 1 < n && IsDigit(static_cast<unsigned char>(text[i + 1]))) {
      current = text[i + 1] - '0';
      i += 2;
      continue;
    }
    ++i;
    if (current != written) {
      colour = current;
      written = current;
    }
    if (IsMark(b)) {
      colour = b;
      continue;
    }
    if (IsLineBreakingByte(b)) {
      result.LeftOut = true;
      continue;
    }
    if (chars == MaxTextLen) {
      result.Cut = true;
      break;
    }
    if (colour != outColour) {
      out[o++] = '^';
      out[o++] = static_cast<char>('0' + colour);
      outColour = colour;
    } else if (IsDigit(b)) {
      // Codes end in a digit, so a "^" at the end is always a character.
      while (o > 0 && out[o - 1] == '^') {
        --o;
        --chars;
      }
    }
    out[o++] = static_cast<char>(b);
    ++chars;
  }
  result.Size = o;
  return result;
}

bool ShowsNothing(std::string_view text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '^' && i + 1 < n && IsDigit(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
    } else if (!IsMark(b) && !IsLineBreakingByte(b)) {
      return false;
    }
  }
  return true;
}

}  // namespace gq
