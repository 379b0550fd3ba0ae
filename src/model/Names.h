#pragma once

// The two forms of a coloured name.
//
// Internal encoding (what the editor edits): a byte 0..9 is an invisible colour mark, every
// other byte is a character. Caret-code form (frames, scripts, clipboard): "^" followed by a
// digit switches the colour. Positions are 1-based, as everywhere in the editor.

#include <string>
#include <string_view>
#include <vector>

#include "model/Constants.h"

namespace gq {

inline constexpr bool IsMark(unsigned char b) { return b <= 9; }
inline constexpr bool IsDigit(unsigned char b) { return b >= '0' && b <= '9'; }
// The bytes that would end a name's quoted argument or its console line in a script: no name
// holds them.
inline constexpr bool IsLineBreakingByte(unsigned char b) {
  return b == '"' || b == '\r' || b == '\n';
}

// Internal encoding -> caret-code normal form: a code only before a character whose colour differs
// from the one before it. `color` is the colour in force before the text; a whole name starts in 7.
std::string ColToStr(std::string_view text, int color = DefaultColor);

// Caret-code text (normal form or not) -> internal encoding, with marks only where colour changes.
std::string StrToCol(std::string_view text);

// One character of a caret-code name with the colour code it is drawn in.
struct TNameGlyph {
  unsigned char Byte = 0;
  int Color = DefaultColor;

  friend bool operator==(const TNameGlyph&, const TNameGlyph&) = default;
};

// The characters of a caret-code name and their colours as they are drawn. This reading is not
// StrToCol's, on purpose: the byte right after a code is always a character, even "^" (so "^1^2x"
// shows "^2x" in colour 1), and raw bytes 0..9 are characters, not marks. Every name starts white;
// a "^" not followed by a digit, or last, is a character.
std::vector<TNameGlyph> NameGlyphs(std::string_view name);

// The colour in force at Pos: the last mark among positions 1 .. Pos - 1, or 7.
int GetColor(std::string_view text, int pos);

// The editor's text with the four positions that must stay on the byte they address whenever
// bytes are removed from it. SelStart == 0 means no selection.
struct TEditState {
  std::string EditText;
  int CursorPos = 1;
  int FirstChar = 1;
  int SelStart = 0;
  int SelEnd = 0;
};

// Removes colour marks that colour nothing, keeping every character's colour and every position
// on the byte it addressed.
void OptimizeColors(TEditState& state);

}  // namespace gq
