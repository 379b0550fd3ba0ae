#include <cmath>
#include <random>

#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

int FrameTotal(const TCells& src, const TEffectOptions& o) {
  return EffectFrames(TEffectKind::Sparkle, o, static_cast<int>(src.size()));
}

// The generator's sequence is fixed by the standard; the mappings to a chance and to a palette
// index are our own so that a seed gives the same frames with every standard library. The frames
// count twice in the progress, as they are drawn at random and as they become names.
std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun& run) {
  const int count = FrameTotal(src, o);
  run.Making.SetTotal(2 * std::int64_t{count});
  std::mt19937 gen(run.Seed);
  const std::uint64_t threshold =
      static_cast<std::uint64_t>(std::ceil(std::ldexp(o.Chance, 32)));  // 2^32: always
  const std::uint64_t p = o.Palette.size();
  std::vector<TCells> frames;
  frames.reserve(static_cast<std::size_t>(count));
  for (int f = 0; f < count; ++f) {
    TCells cells = src;
    for (TCell& c : cells) {
      if (std::uint64_t{gen()} < threshold)
        c.Color = o.Palette[static_cast<std::size_t>((std::uint64_t{gen()} * p) >> 32)];
    }
    frames.push_back(std::move(cells));
    if (!run.Making.Step()) return {};
  }
  return frames;
}

std::int64_t Count(const TCells& src, const TEffectOptions& o) { return FrameTotal(src, o); }

int DefaultFrames(int) { return 12; }

}  // namespace

const TEffectMaker& SparkleEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Sparkle,
               "sparkle",
               "characters light up in random palette colours",
               {{Palette, "1,3,2,5,4,6"},
                {Frames, "12"},
                {Chance, "0.3"},
                {Seed, "random"},
                {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
      .DefaultFrames = DefaultFrames,
  };
  return maker;
}

}  // namespace gq::effects
