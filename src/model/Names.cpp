#include "model/Names.h"

#include "model/Constants.h"

namespace gq {

std::string ColToStr(std::string_view text, int color) {
  std::string result;
  result.reserve(text.size());
  int current = color;
  int written = color;
  for (unsigned char b : text) {
    if (IsMark(b)) {
      current = b;
      continue;
    }
    if (current != written) {
      result += '^';
      result += static_cast<char>('0' + current);
      written = current;
    }
    result += static_cast<char>(b);
  }
  return result;
}

std::string StrToCol(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  int current = DefaultColor;
  int written = DefaultColor;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    if (i + 1 < n && text[i] == '^' && IsDigit(static_cast<unsigned char>(text[i + 1]))) {
      current = text[i + 1] - '0';
      i += 2;
      continue;
    }
    if (current != written) {
      result += static_cast<char>(current);
      written = current;
    }
    // A raw byte 0..9 is copied as it is and so acts as a mark, without touching current/written.
    result += text[i];
    ++i;
  }
  return result;
}

std::vector<TNameGlyph> NameGlyphs(std::string_view name) {
  std::vector<TNameGlyph> glyphs;
  glyphs.reserve(name.size());
  int color = DefaultColor;
  const std::size_t n = name.size();
  std::size_t i = 0;
  while (i < n) {
    if (name[i] == '^' && i + 1 < n && IsDigit(static_cast<unsigned char>(name[i + 1]))) {
      color = name[i + 1] - '0';
      i += 2;
      if (i >= n) break;
    }
    glyphs.push_back({static_cast<unsigned char>(name[i]), color});
    ++i;
  }
  return glyphs;
}

int GetColor(std::string_view text, int pos) {
  int result = DefaultColor;
  const long long limit = static_cast<long long>(pos) - 1;
  for (std::size_t i = 0; i < text.size() && static_cast<long long>(i) < limit; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (IsMark(b)) result = b;
  }
  return result;
}

namespace {

// Removing the byte at 1-based position `at`: every position beyond it moves one to the left.
void ShiftAfter(TEditState& s, int at) {
  for (int* p : {&s.CursorPos, &s.FirstChar, &s.SelEnd, &s.SelStart}) {
    if (*p > at) --*p;
  }
}

}  // namespace

void OptimizeColors(TEditState& s) {
  std::string& text = s.EditText;
  int cur = DefaultColor;
  int i = 1;
  while (i <= static_cast<int>(text.size())) {
    const auto b = static_cast<unsigned char>(text[i - 1]);
    if (!IsMark(b)) {
      ++i;
    } else if (b == cur) {
      ShiftAfter(s, i);
      text.erase(static_cast<std::size_t>(i - 1), 1);
    } else if (i > 1 && IsMark(static_cast<unsigned char>(text[i - 2]))) {
      // The earlier mark of the pair colours nothing. A position on the surviving mark stays,
      // so a caret between the two ends up after the survivor.
      ShiftAfter(s, i);
      text.erase(static_cast<std::size_t>(i - 2), 1);
      cur = b;
    } else {
      cur = b;
      ++i;
    }
  }
}

}  // namespace gq
