/*
 * Shows the whole name in one palette colour per frame, stepping through the palette. Count has to
 * agree with what Make returns, because MakeEffect holds it against the frame limit before it
 * calls Make.
 */
#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  const int p = static_cast<int>(o.Palette.size());
  std::vector<int> colors(o.Palette.begin(), o.Palette.end());
  // The way back leaves out both end colours, so that neither shows twice running when the frames
  // loop: 1,3,2 becomes 1,3,2,3. One or two colours gain nothing.
  if (o.Bounce)
    for (int f = p - 2; f >= 1; --f) colors.push_back(o.Palette[f]);
  std::vector<TCells> frames;
  for (int color : colors) {
    TCells cells = src;
    for (TCell& c : cells) c.Color = color;
    frames.push_back(std::move(cells));
  }
  return Repeated(std::move(frames), o.Rounds, o.HoldEach);
}

std::int64_t Count(const TCells&, const TEffectOptions& o) {
  return Bounced(static_cast<std::int64_t>(o.Palette.size()), o.Bounce) * o.Rounds * o.HoldEach;
}

}  // namespace

const TEffectMaker& FadeEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Fade,
               "fade",
               "the whole name takes each palette colour in turn",
               {{Palette, "1,3,2,5,4,6"},
                {Bounce, "off"},
                {Rounds, "1"},
                {HoldEach, "1"},
                {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
  };
  return maker;
}

}  // namespace gq::effects
