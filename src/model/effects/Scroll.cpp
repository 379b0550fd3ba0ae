/*
 * Slides a window over the name and a gap of blanks after it, one character a frame. There is a
 * frame for each start position, so the last one leads back into the first.
 */
#include "model/Constants.h"
#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  TCells s = src;
  s.insert(s.end(), static_cast<std::size_t>(o.Gap), TCell{' ', DefaultColor});
  const int len = static_cast<int>(s.size());
  const int w = o.Width.value_or(static_cast<int>(src.size()));
  std::vector<TCells> frames;
  for (int f = 0; f < len; ++f) {
    TCells cells;
    cells.reserve(static_cast<std::size_t>(w));
    // The modulo also serves a window wider than the strip: "ABC" with a gap of 1 and a width of 6
    // starts as "ABC AB".
    for (int j = 0; j < w; ++j) cells.push_back(s[(f + j) % len]);
    frames.push_back(std::move(cells));
  }
  return frames;
}

std::int64_t Count(const TCells& src, const TEffectOptions& o) {
  return static_cast<std::int64_t>(src.size()) + o.Gap;
}

// Lets MakeEffect refuse too wide a window before any frame is built.
std::optional<int> FixedChars(const TEffectOptions& o) { return o.Width; }

}  // namespace

const TEffectMaker& ScrollEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Scroll,
               "scroll",
               "the name scrolls through a window",
               {{Width, "the name's length"}, {Gap, "3"}, {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
      .FixedChars = FixedChars,
  };
  return maker;
}

}  // namespace gq::effects
