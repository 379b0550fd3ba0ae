#include <algorithm>

#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

// The gradient moves one character a frame and wraps, so that its frames can play in a loop.
std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  const int n = static_cast<int>(src.size());
  const std::vector<int> colors = GradientColors(n, o.Palette);
  const int count = EffectFrames(TEffectKind::Gradient, o, n);
  std::vector<int> shifts;
  for (int f = 0; f < count; ++f) shifts.push_back(f);
  if (o.Bounce)
    for (int f = count - 2; f >= 1; --f) shifts.push_back(f);
  std::vector<TCells> frames;
  frames.reserve(shifts.size());
  for (int shift : shifts) {
    TCells cells = src;
    for (int i = 0; i < n; ++i) cells[i].Color = colors[Mod(o.Reverse ? i + shift : i - shift, n)];
    frames.push_back(std::move(cells));
  }
  return frames;
}

std::int64_t Count(const TCells& src, const TEffectOptions& o) {
  return Bounced(EffectFrames(TEffectKind::Gradient, o, static_cast<int>(src.size())), o.Bounce);
}

// Once round the name: a gradient of one frame would be a still picture.
int DefaultFrames(int nameChars) { return std::max(1, nameChars); }

}  // namespace

const TEffectMaker& GradientEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Gradient,
               "gradient",
               "the palette is spread over the name in even runs that move along it",
               {{Palette, "1,3,2,5,4,6"},
                {Frames, "the name's length"},
                {Reverse, "off"},
                {Bounce, "off"},
                {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
      .DefaultFrames = DefaultFrames,
  };
  return maker;
}

}  // namespace gq::effects
