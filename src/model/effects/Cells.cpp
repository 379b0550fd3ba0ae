/*
 * Turns names in the internal encoding into lists of coloured cells and back into caret-code text,
 * and compares and repeats such frames.
 */
#include <utility>

#include "model/Constants.h"
#include "model/Names.h"
#include "model/effects/EffectMaker.h"

namespace gq::effects {

TCells CellsOf(std::string_view source) {
  TCells cells;
  int color = DefaultColor;
  for (unsigned char b : source) {
    if (IsMark(b))
      color = b;
    else if (!IsLineBreakingByte(b))
      cells.push_back({b, color});
  }
  return cells;
}

std::string NameOf(const TCells& cells) {
  std::string internal;
  internal.reserve(cells.size() * 2);
  // Each cell gets its own mark and ColToStr drops the repeats: a and b in 1, then c in 2, give
  // ^1ab^2c.
  for (const TCell& c : cells) {
    internal += static_cast<char>(c.Color);
    internal += static_cast<char>(c.Char);
  }
  return ColToStr(internal);
}

// A space matches a space of another colour.
bool DrawnAlike(const TCells& a, const TCells& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Char != b[i].Char || (a[i].Char != ' ' && a[i].Color != b[i].Color)) return false;
  return true;
}

std::vector<TCells> Repeated(std::vector<TCells> round, int rounds, int hold) {
  std::vector<TCells> frames;
  frames.reserve(round.size() * static_cast<std::size_t>(rounds) * static_cast<std::size_t>(hold));
  // Frames A and B with 2 rounds and a hold of 2 give AABBAABB.
  for (int r = 0; r < rounds; ++r)
    for (const TCells& frame : round)
      frames.insert(frames.end(), static_cast<std::size_t>(hold), frame);
  return frames;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace gq::effects
