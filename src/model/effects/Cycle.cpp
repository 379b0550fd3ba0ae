/*
 * Gives each character a palette colour by its index and shifts the colours one place a frame, so
 * a round has as many frames as the palette has colours. Count must give the number of frames Make
 * returns, since it is asked first.
 */
#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  const int p = static_cast<int>(o.Palette.size());
  std::vector<TCells> frames;
  for (int f = 0; f < p; ++f) {
    TCells cells = src;
    // With palette 1,3,2 character 0 has colour 1 in frame 0; in frame 1 Mod(-1, 3) is 2, so it
    // takes colour 2 and character 1 takes the 1. The colours move right, or left with Reverse.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
      cells[i].Color = o.Palette[Mod(o.Reverse ? i + f : i - f, p)];
    frames.push_back(std::move(cells));
  }
  return Repeated(std::move(frames), o.Rounds, o.HoldEach);
}

std::int64_t Count(const TCells&, const TEffectOptions& o) {
  // Widened before multiplying, so that the product is not worked out in int.
  return static_cast<std::int64_t>(o.Palette.size()) * o.Rounds * o.HoldEach;
}

}  // namespace

const TEffectMaker& CycleEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Cycle,
               "cycle",
               "the palette's colours run along the name",
               {{Palette, "1,3,2,5,4,6"},
                {Reverse, "off"},
                {Rounds, "1"},
                {HoldEach, "1"},
                {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
  };
  return maker;
}

}  // namespace gq::effects
