/*
 * Runs a block of one colour along the name, one character further each frame, and picks that
 * colour from the name itself when none is given. SweepDefaultColor makes the same choice for a
 * source text, so that callers and Make agree.
 */
#include <algorithm>
#include <iterator>

#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

// The most common colour among the characters, the lowest code on a tie.
int MostCommonColor(const TCells& cells) {
  // The colour is used as the index, so it must be 0 to 9. max_element returns the first of equal
  // counts, which settles a tie.
  int counts[10] = {};
  for (const TCell& c : cells) ++counts[c.Color];
  return static_cast<int>(std::max_element(std::begin(counts), std::end(counts)) - counts);
}

// A highlight of 7 would be lost on a name whose most common colour is 7.
int SweepColorFor(const TCells& cells) { return MostCommonColor(cells) == 7 ? 3 : 7; }

std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  const int n = static_cast<int>(src.size());
  const int w = o.Width.value_or(1);
  const int color = o.Color.value_or(SweepColorFor(src));
  std::vector<int> starts;
  for (int f = 0; f < n; ++f) starts.push_back(f);
  // Neither end is repeated on the way back: 4 characters give the starts 0,1,2,3,2,1.
  if (o.Bounce)
    for (int f = n - 2; f >= 1; --f) starts.push_back(f);
  std::vector<TCells> frames;
  for (int start : starts) {
    TCells cells = src;
    // The block is cut off at the end of the name: with 5 characters and a width of 3, start 4
    // paints only the last. Comparing i - start keeps a huge width from overflowing.
    for (int i = start; i < n && i - start < w; ++i) cells[i].Color = color;
    frames.push_back(std::move(cells));
  }
  return frames;
}

std::int64_t Count(const TCells& src, const TEffectOptions& o) {
  return Bounced(static_cast<std::int64_t>(src.size()), o.Bounce);
}

}  // namespace

const TEffectMaker& SweepEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Sweep,
               "sweep",
               "a highlight runs across the name",
               {{Color, "7, or 3 on a mostly white name"},
                {Width, "1"},
                {Bounce, "off"},
                {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
  };
  return maker;
}

}  // namespace gq::effects

namespace gq {

int SweepDefaultColor(std::string_view source) {
  return effects::SweepColorFor(effects::CellsOf(source));
}

}  // namespace gq
